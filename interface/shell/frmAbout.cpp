/*
 * Builds the About window and writes three version texts into it. The constructor creates the
 * labels and the button, then calls Form_Load to fill the version labels; Form_Load can be called
 * again to refresh an open window. The settings are held by reference, so they must outlive the
 * window.
 */
#include "interface/shell/frmAbout.h"

#include "platform/forms/Screen.h"

namespace tez {
namespace {

// The version column starts right of the text column: 240 + 5040 = 5280, before 5400. It ends at
// 5400 + 840 = 6240, inside the form's width of 6720.
constexpr double kLineLeft = 240, kVersionLeft = 5400, kLineWidth = 5040, kVersionWidth = 840, kRowHeight = 255;

std::unique_ptr<forms::Label> MakeLabel(forms::Form& form, const std::string& caption, double left, double top,
                                        double width) {
  auto label = std::make_unique<forms::Label>(form, caption);
  label->Move(left, top, width, kRowHeight);
  return label;
}

}  // namespace

frmAbout::frmAbout(const ProgramSettings& s) : m_settings(s) {
  form.SetCaption("About the Tez-VESK Interfaces for W2");
  form.SetFixedDialog(true);
  constexpr int32_t kWidth = 6720, kHeight = 3900;
  // Centred on the screen: on one 15360 wide the left edge is (15360 - 6720) / 2 = 4320.
  form.Move((forms::Screen::Width() - kWidth) / 2, (forms::Screen::Height() - kHeight) / 2, kWidth, kHeight);
  lblHeading = MakeLabel(form, "Tez", kLineLeft, 120, 2400);
  lblHeading->SetFont({"MS Sans Serif", 13.5, true});
  lblHeading->SetHeight(375);
  lblSubheading = MakeLabel(form, "CE-QUAL-W2 Interface", kLineLeft, 495, 2400);
  lblSubheading->SetFont({"MS Sans Serif", 8.25, true});
  lblTezLine = MakeLabel(form, "Tez - W2 Reservoir Model Interface and Pre-Processor", kLineLeft, 1020, kLineWidth);
  lblVerTez = MakeLabel(form, "", kVersionLeft, 1020, kVersionWidth);
  lblVESKLine = MakeLabel(form, "VESK - W2 Graphics Post-Processor", kLineLeft, 1380, kLineWidth);
  lblVerVESK = MakeLabel(form, "", kVersionLeft, 1380, kVersionWidth);
  lblW2Line = MakeLabel(form, "CE-QUAL-W2 - 2D Reservoir Water Quality Model", kLineLeft, 1740, kLineWidth);
  lblVerW2 = MakeLabel(form, "", kVersionLeft, 1740, kVersionWidth);
  lblCredit = MakeLabel(form, "Zurudizi Rudav Ezededovud", kLineLeft + 240, 2040, kLineWidth - 240);
  cmdClose = std::make_unique<forms::CommandButton>(form, "&OK");
  cmdClose->Move(2640, 2700, 1215, 375);
  cmdClose->Click = [this] { cmdClose_Click(); };
  // Comes last, because it writes to labels made above.
  Form_Load();
}

void frmAbout::Form_Load() {
  lblVerTez->SetCaption(m_settings.programVersion);
  lblVerVESK->SetCaption(m_settings.plotterVersion);
  lblVerW2->SetCaption(m_settings.modelVersion);
}

void frmAbout::cmdClose_Click() { form.Unload(); }

}  // namespace tez
