/*
 * Builds the window in the constructor and ties its buttons to two flows that meet in
 * MakeVolumeTables. The upper Go button calls it with "no" for tables of the file's own widths,
 * while RunAdjusted calls it with "yes" once a factor file has been chosen. Either way the widths
 * are copied into the grid's workWidths, volumes are computed from that copy, and the result is
 * written beside the bathymetry file and handed to Open. Failures end in a message box, and
 * nothing is opened then.
 */
#include "interface/viewer/frmViewBathCtrl.h"

#include <filesystem>

#include "interface/helpers/FileChoice.h"
#include "interface/helpers/FormParts.h"
#include "interface/modelfiles/RunError.h"
#include "interface/grid/VolumeTables.h"
#include "interface/grid/WidthAdjustment.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

void Warn(const std::string& text) { base::MsgBox(text, base::MsgButtons::OK, base::MsgIcon::Exclamation); }

bool IsFile(const std::string& path) {
  std::error_code ec;
  // The error code overload reports a missing or unreadable path as false instead of throwing; a
  // folder also gives false.
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

frmViewBathCtrl::frmViewBathCtrl(ModelDescription& model, const std::string& edition) : m_description(model) {
  form.SetCaption("Bathymetry Viewer Control");
  form.SetWidth(5685);
  form.SetHeight(6840);
  fraShowVol = Frame(form, "Show Vol=f(Elev)", 120, 120, 5415, 2295, m_captions);
  optByBranch = Option(*fraShowVol, "by branch", 360, 480, 1335);
  optBySeg = Option(*fraShowVol, "by segment range", 360, 840, 2895);
  optByBranch->SetValue(true);
  lblSegRange = Caption(*fraShowVol, "Enter ranges (e.g., 1-43 44-108) - max. 200 ranges", 600, 1200, 3735);
  txtSegRange = Box(*fraShowVol, 600, 1440, 4215);
  // Matches the branch option preset above; the two option handlers switch these controls on and
  // off from here on.
  lblSegRange->SetEnabled(false);
  txtSegRange->SetEnabled(false);
  cmdEditor = Button(*fraShowVol, "&Go", 1920, 1800, 1575, 375);
  cmdEditor->SetToolTipText("Display volume-elevation table");

  fraAdjWidths = Frame(form, "Adjust Cell Widths", 120, 2520, 5415, 3735, m_captions);
  m_captions.push_back(Caption(*fraAdjWidths, "Sample adjustment factor file formats:", 120, 360, 3135));
  m_captions.push_back(Caption(*fraAdjWidths, "simple", 120, 600, 1695));
  m_captions.push_back(Caption(*fraAdjWidths, "detailed", 2760, 600, 1695));
  lstSimple = std::make_unique<forms::ListBox>(*fraAdjWidths);
  lstSimple->Move(120, 840, 2535, 1230);
  lstDetailed = std::make_unique<forms::ListBox>(*fraAdjWidths);
  lstDetailed->Move(2760, 840, 2535, 1230);
  m_captions.push_back(Caption(*fraAdjWidths, "Specify adjustment factor file:", 120, 2160, 2535));
  txtPathAdj = Box(*fraAdjWidths, 120, 2400, 4095);
  // Locked against typing, so the path comes from ChooseFactorFile and the later checks deal with
  // a picked file.
  txtPathAdj->SetLocked(true);
  cmdAdj = Button(*fraAdjWidths, "...", 4200, 2400, 375, 285);
  cmdEditAdj = Button(*fraAdjWidths, "Edit...", 4680, 2400, 615, 285);
  Frame2 = Frame(*fraAdjWidths, "Create file using adjusted widths:", 120, 2880, 5175, 735, m_captions);
  optVol = Option(*Frame2, "Vol=f(Elev) by branch", 120, 360, 1935);
  optBth = Option(*Frame2, "W2 bathymetry", 2280, 360, 1455);
  optVol->SetValue(true);
  cmdGo = Button(*Frame2, "G&o", 3960, 240, 975, 375);
  cmdClose = Button(form, "&Close", 2160, 6360, 1335, 375);

  // Any other edition text keeps the full layout, because the frame is built before this test.
  if (edition == "research") {
    fraAdjWidths->SetVisible(true);
  } else if (edition == "release") {
    fraAdjWidths->SetVisible(false);
    // Close moves up under the remaining frame: 120 + 2295 + 100 puts its top at 2515.
    cmdClose->SetTop(fraShowVol->Top() + fraShowVol->Height() + 100);
    form.SetHeight(3500);
  }
  // The design height counts a caption bar that this system may draw smaller or not at all: the
  // window grows until Close lies inside it.
  const double closeBottom = cmdClose->Top() + cmdClose->Height() + 120;
  // In the research layout Close ends at 6360 + 375 + 120 = 6855, past even the 6840 set as the
  // form's height, so the window grows. In the release layout the sum is 2515 + 375 + 120 = 3010
  // against a height of 3500, which leaves 490 for the caption bar and borders. The width is
  // passed back unchanged.
  if (closeBottom > form.ScaleHeight()) {
    form.SetInnerSize(static_cast<int32_t>(form.ScaleWidth()), static_cast<int32_t>(closeBottom));
  }
  txtSegRange->SetText("1-5  6-10");
  for (const std::string& line : SimpleFactorSample()) lstSimple->AddItem(line);
  for (const std::string& line : DetailedFactorSample()) lstDetailed->AddItem(line);

  // Attached last, so presetting the options above cannot run a handler on a half-built window.
  // The lambdas hold this, which stays valid because the class cannot be copied.
  optByBranch->Click = [this] { ChooseByBranch(); };
  optBySeg->Click = [this] { ChooseBySegment(); };
  cmdEditor->Click = [this] { MakeVolumeTables("no", ""); };
  cmdAdj->Click = [this] { ChooseFactorFile(); };
  cmdEditAdj->Click = [this] { EditFactorFile(); };
  cmdGo->Click = [this] { RunAdjusted(); };
  cmdClose->Click = [this] { form.Unload(); };
}

void frmViewBathCtrl::Open(const std::string& path) {
  // With no editor callback set, the file is still written but nothing shows it.
  if (ShowInEditor) ShowInEditor(path);
}

void frmViewBathCtrl::ChooseByBranch() {
  // The typed ranges stay in the box, so switching back to segments finds them as they were.
  txtSegRange->SetEnabled(false);
  lblSegRange->SetEnabled(false);
}

std::string frmViewBathCtrl::BesideBathymetry(const std::string& name) const {
  return base::JoinPath(base::FolderOf(m_description.control.bathFilePath), name);
}

void frmViewBathCtrl::ChooseBySegment() {
  txtSegRange->SetEnabled(true);
  lblSegRange->SetEnabled(true);
}

// Accepts exactly "no" or "yes" as adjustMode; the factor path is read only for "yes".
void frmViewBathCtrl::MakeVolumeTables(const std::string& adjustMode, const std::string& adjFactorPath) {
  ModelGrid& g = m_description.grid;
  // Every run starts from the widths of the bathymetry file, so factors never accumulate.
  g.workWidths = g.CWidth;
  const std::string& title = m_description.control.bathTitle;
  std::string path;
  base::Status<TableError> written;
  if (adjustMode == "no") {
    if (optByBranch->Value()) {
      path = BesideBathymetry(kBranchTableName);
      written = WriteVolumeTable(path, BranchVolumeLines(title, ComputeBranchVolumes(g, g.workWidths)));
    } else {
      auto ranges = ComputeRangeVolumes(g, g.workWidths, txtSegRange->Text());
      if (!ranges) {
        // A syntax error in the typed ranges gets the exclamation icon, other range errors a plain
        // message. Both return before a file is written.
        const bool syntax = ranges.error().kind == RangeError::Syntax;
        base::MsgBox(ranges.error().message, base::MsgButtons::OK, syntax ? base::MsgIcon::Exclamation : base::MsgIcon::None);
        return;
      }
      path = BesideBathymetry(kRangeTableName);
      written = WriteVolumeTable(path, RangeVolumeLines(title, ranges.value()));
    }
  } else if (adjustMode == "yes") {
    // A factor file that cannot be applied writes nothing: tables of plain widths under the
    // adjusted names would pass for adjusted ones.
    if (auto read = ReadAdjFactors(adjFactorPath, g, g.workWidths); !read) {
      Warn(read.error().message);
      return;
    }
    path = BesideBathymetry(kAdjustedTableName);
    written = WriteVolumeTable(path, BranchVolumeLines(title, ComputeBranchVolumes(g, g.workWidths)));
    // The adjusted table is written for both output options; choosing the bathymetry adds a second
    // file, and only that one is opened. If the table failed, this step is skipped and the shared
    // check below reports it. If the bathymetry fails, the table already written stays on disk.
    if (written && optBth->Value()) {
      if (auto bathymetry = WriteAdjustedBathymetry(m_description.control.bathFilePath, g, g.workWidths); !bathymetry) {
        Warn(bathymetry.error().message);
        return;
      }
      path = AdjustedBathymetryFile(m_description.control.bathFilePath);
    }
  } else {
    Warn("Cannot determine whether to use adjustment factors on bathymetry widths, so no adjustments will be made.");
    return;
  }
  // Shared by the three table writes above, so each branch only has to set path and written.
  if (!written) {
    Warn(written.error().message);
    return;
  }
  Open(path);
}

void frmViewBathCtrl::ChooseFactorFile() {
  // The path keeps its case: names on this system tell case apart.
  if (auto chosen = ChooseFileToOpen("Select Adj Factor File", "Adj Files (*.txt)|*.txt", "", "")) {
    txtPathAdj->SetText(*chosen);
  }
}

void frmViewBathCtrl::EditFactorFile() {
  std::string p = base::Trim(txtPathAdj->Text());
  if (p.empty()) {
    p = DefaultFactorFile(m_description.control.bathFilePath);
    // The default file is created, with one empty line, only when it is missing, so factors
    // entered earlier survive. Its path is not put into the box: RunAdjusted still needs the file
    // to be chosen.
    if (!IsFile(p)) {
      if (auto made = base::WriteLines(p, {""}); !made) {
        Warn(CannotWriteText(p, made.error().message));
        return;
      }
    }
  } else if (!IsFile(p)) {
    Warn("Specify a valid file of adjustment factors, or leave the filename blank!");
    return;
  }
  Open(p);
}

void frmViewBathCtrl::RunAdjusted() {
  const std::string p = base::Trim(txtPathAdj->Text());
  // Unlike EditFactorFile, an empty box is refused here instead of falling back to the default
  // file.
  if (p.empty()) {
    Warn("First specify a file of adjustment factors!");
  } else if (!IsFile(p)) {
    Warn("Specify a valid file of adjustment factors!");
  } else {
    MakeVolumeTables("yes", p);
  }
}

}  // namespace tez
