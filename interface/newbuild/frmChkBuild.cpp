/*
 * Shows a window that reads a Build File, sums up its bathymetry and lets the user adjust a few
 * settings before starting the build. The constructor lays out the controls with placeholder
 * captions; Form_Load then reads the file into the shared model, checks it and replaces the
 * placeholders. The Build button stays disabled until that has succeeded, so a click on it finds a
 * checked grid in the model. The click copies the boxes into a value object, hands it to
 * BuildW2Inputs together with a callback for the status bar, and takes back the outlet elevation.
 */
#include "interface/newbuild/frmChkBuild.h"

#include <cmath>
#include <utility>

#include "interface/ProgramSettings.h"
#include "interface/buildfile/BuildFileReader.h"
#include "interface/helpers/FormParts.h"
#include "interface/helpers/Warnings.h"
#include "interface/modelfiles/FieldWriters.h"
#include "interface/modelfiles/PathHelpers.h"
#include "interface/newbuild/BuildDriver.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/forms/MousePointer.h"

namespace tez {
namespace {

constexpr int32_t kWidth = 11895;
constexpr int32_t kHeight = 8895;
constexpr uint32_t kBlue = 0xFF0000;  // red + 256 green + 65536 blue
constexpr double kFeetPerMetre = 3.2808399;
constexpr double kCubicFeetPerAcreFoot = 43560;

// The position in this list ties a name to its label, its box and its default value, so a change
// of order here must be matched in NewBuildFields.
const std::array<const char*, kFormConstituents> kConstituentNames = {
    "TDS",  "TRACER", "AGE",  "COL1", "COL2", "ISS1",  "ISS2",  "ISS3",  "PO4",  "NH4",  "NOx",  "DSi",  "PSi", "TFe",
    "LDOM", "RDOM",   "LPOM", "RPOM", "CBOD1", "CBOD2", "CBOD3", "ALG1", "ALG2", "ALG3", "DO",   "TIC",  "ALK"};

// The wording follows the error number: a subscript error is blamed on the format of the Build
// File, any other on an earlier error. The text of the error itself comes first in both cases.
std::string LoadFailure(const RunError& error) {
  return ErrorText(error) + msgBreak +
         (error.number == ErrSubscript().number
              ? "interpreting bathymetry data for New Build, probably due to format or other error in the Build file."
              : "interpreting bathymetry data for New Build, possibly due to previous error.");
}

}  // namespace

// Each frame is made before the controls inside it, because they need it as their parent and their
// positions are counted from its corner. The click handlers are attached last, once the controls
// they touch exist.
frmChkBuild::frmChkBuild(Model& model) : m_model(model) {
  form.SetCaption("Quick Build Template W2 Inputs For a New Reservoir");
  form.SetWidth(kWidth);
  form.SetHeight(kHeight);

  fraSummary = Frame(form, "Summary of Your Build File Bathymetry", 120, 60, 11655, 1620, m_captions);
  lblBuildFile = Caption(*fraSummary, "Build File", 240, 270, 11175);
  lblBuildFile->SetForeColor(kBlue);
  lblNBr = Caption(*fraSummary, "#branches", 240, 570, 2400);
  lblNCol = Caption(*fraSummary, "#col", 240, 810, 2400);
  lblNLay = Caption(*fraSummary, "#lay", 240, 1050, 2400);
  lblLat = Caption(*fraSummary, "Lat", 2760, 570, 3000);
  lblLng = Caption(*fraSummary, "Long", 2760, 810, 3000);
  lblPHIO = Caption(*fraSummary, "PHIO", 2760, 1050, 3000);
  lblELWS = Caption(*fraSummary, "Water Surface Elevation (m)", 5880, 570, 3000);
  lblELBOT = Caption(*fraSummary, "bot el", 5880, 810, 3000);
  lblVolume = Caption(*fraSummary, "Reservoir Volume:", 9000, 570, 2500);
  lblVolm3 = Caption(*fraSummary, "Label10", 9000, 810, 2500);
  lblVolaft = Caption(*fraSummary, "Label11", 9000, 1050, 2500);

  fraCanChange = Frame(form, "Settings You Can Change", 120, 1740, 6855, 6120, m_captions);
  fraIC = Frame(*fraCanChange, "Initial Conditions", 120, 255, 6615, 3900, m_captions);
  Fixed(*fraIC, "Temp (C)", 120, 300, 960, 255);
  txtICTemp = Box(*fraIC, 1080, 270, 735);
  Fixed(*fraIC, "Uniform ICs assumed throughout reservoir.", 2160, 300, 4335, 255);
  for (int n = 0; n < kFormConstituents; ++n) {
    // Nine rows to a column, filled downwards: n = 10 gives column 1, row 1, so its label starts
    // at 2280 and its box at 3240, both near 1020 from the top. A tenth row would start at 3900,
    // the full height of the frame, and a fourth column at 6600, almost its full width.
    const int column = n / 9, row = n % 9;
    const double left = 120 + column * 2160, top = 660 + row * 360;
    lblIC[static_cast<size_t>(n)] = Caption(*fraIC, "Label", left, top + 30, 960);
    txtIC[static_cast<size_t>(n)] = Box(*fraIC, left + 960, top, 855);
  }
  fraHydro = Frame(*fraCanChange, "Hydrodynamic Rates/Coefficients", 120, 4215, 3240, 615, m_captions);
  Fixed(*fraHydro, "Sediment Temperature (C)", 120, 300, 2160, 255);
  txtTSed = Box(*fraHydro, 2400, 270, 735);
  fraWQ = Frame(*fraCanChange, "WQ Rates/Coefficients", 3480, 4215, 3255, 615, m_captions);
  Fixed(*fraWQ, "SOD (gO2/m2/da)", 120, 300, 2160, 255);
  txtSOD = Box(*fraWQ, 2400, 270, 735);
  fraRunControl = Frame(*fraCanChange, "Run Control", 120, 4890, 6615, 1095, m_captions);
  Fixed(*fraRunControl, "Run Name for Vesk:", 120, 330, 1560, 255);
  txtRunName = Box(*fraRunControl, 1680, 300, 2040);
  Fixed(*fraRunControl, "Outlet C.L. elevation (m):", 3840, 330, 1935, 255);
  txtIntakeCLElev = Box(*fraRunControl, 5775, 300, 735);
  Fixed(*fraRunControl, "Start Day", 120, 720, 840, 255);
  txtJDayStart = Box(*fraRunControl, 960, 690, 735);
  Fixed(*fraRunControl, "End Day", 1920, 720, 720, 255);
  txtJDayEnd = Box(*fraRunControl, 2640, 690, 735);
  Fixed(*fraRunControl, "Year", 3600, 720, 480, 255);
  txtYr = Box(*fraRunControl, 4080, 690, 735);

  fraCannotChange = Frame(form, "Settings You Cannot Change", 7080, 1740, 4695, 3540, m_captions);
  // The time series are the synthetic templates beside the program; the rates are the control
  // file's own.
  const std::pair<const char*, const char*> fixedSettings[] = {
      {"Branch Inflows", "synthetic 1980 on branch 1, a third of it on the others"},
      {"Branch Outflows", "outflow = inflow"},
      {"Branch Inflow Temp", "synthetic 1980"},
      {"Lateral Inflows", "none"},
      {"Branch Inflow WQ", "synthetic 1980"},
      {"Meteorology", "synthetic 1980"},
      {"WQ Variables and Rates", "max. variables, Degray rates"},
  };
  // The seven frames are stacked without gaps, from 255 to 255 + 7 * 465 = 3510, which just fits
  // the 3540 of the outer frame. One more setting needs a taller frame, and the texts below it
  // moved down.
  double top = 255;
  for (const auto& [caption, text] : fixedSettings) {
    m_smallFrames.push_back(Frame(*fraCannotChange, caption, 120, top, 4455, 465, m_captions));
    Fixed(*m_smallFrames.back(), text, 120, 210, 4215, 240).SetAlignment(forms::Alignment::Center);
    top += 465;
  }
  Fixed(form,
        "The New Build routine has read and summarized your Build File.  When you press the Build W2 Input Files "
        "button below, the W2 bathymetry and control files will be created.  Working files of all other W2 input "
        "files will also be created using synthetic 1980 template inputs to get you a model that runs "
        "immediately.  Use Run W2 on the main toolbar to run the working model, then use Vesk and View Bath to "
        "review the bathymetry.  ",
        7080, 5340, 4695, 1440);
  Fixed(form, "Suggestions:  ", 7080, 6780, 4695, 255);
  Fixed(form, "1.  Replace template inputs with your real inputs one file at a time.", 7080, 7020, 4695, 255);
  Fixed(form, "2.  Use PRE in the main toobar to check your inputs before each run.", 7080, 7260, 4695, 255);

  cmdCreate = Button(form, "Build W2 &Input Files (*.npt)", 7080, 7560, 2895, 375);
  cmdCreate->SetToolTipText("Create W2 inputs");
  // Without its picture file the button keeps its caption alone.
  cmdCreate->SetPicture(base::JoinPath(m_model.settings.appFolder, "build.xpm"));
  cmdClost = Button(form, "&Close", 10080, 7560, 1695, 375);
  cmdClost->SetToolTipText("Close window");
  sbrStatus = std::make_unique<forms::StatusBar>(form, 1);

  // The handlers keep the address of this object, so it must not be moved or copied while the
  // window is in use.
  cmdCreate->Click = [this] { cmdCreate_Click(); };
  cmdClost->Click = [this] { cmdClost_Click(); };
}

frmChkBuild::~frmChkBuild() = default;

// Keeps a label that nobody needs by name: m_captions owns it for the life of the window, and the
// returned reference allows further settings such as alignment.
forms::Label& frmChkBuild::Fixed(forms::Container& parent, const std::string& text, double left, double top,
                                 double width, double height) {
  m_captions.push_back(Caption(parent, text, left, top, width, height));
  return *m_captions.back();
}

// The read and the build run inside event handlers, so the window is refreshed here to bring each
// stage on screen while the work is still going on.
void frmChkBuild::SetStatus(const std::string& text) {
  sbrStatus->SetPanelText(1, text);
  form.Refresh();
}

// For a failed load that leaves the window open: the user can close it, while the Build button
// stays disabled because there is no checked grid.
void frmChkBuild::LoadStopped() { cmdClost->SetEnabled(true); }

void frmChkBuild::Form_Load() {
  // Nothing may be built or closed from under the read.
  cmdCreate->SetEnabled(false);
  // Every way out of this method must either enable this button again or unload the form, or the
  // user is left with a window whose Close button does not work.
  cmdClost->SetEnabled(false);
  forms::WaitPointer wait;
  lblBuildFile->SetCaption(m_model.buildFilePath);
  form.Show();
  SetStatus(kStageOpening);

  // The path is lowered first, so capitals do not matter, and looking for ".xls" lets ".xlsx"
  // through as well.
  if (base::ToLower(m_model.buildFilePath).find(".xls") == std::string::npos) {
    ShowWarning("File must be an Excel file with .xls or .xlsx extension");
    LoadStopped();
    return;
  }
  // A version text that reads as 0 is taken to mean that Excel is missing. Nothing can be read
  // then, so the window goes away.
  if (base::ReadNumber(m_model.excel.excelVersion) == 0) {
    ShowWarning("Excel not found on this PC." + msgBreak + "New Build routine aborted.");
    form.Unload();
    return;
  }

  BuildFileRead read = ReadBuildFile4(m_model.buildFilePath, m_model.description,
                                      [this](const std::string& stage) { SetStatus(stage); });
  ShowReport(read.report);
  if (!read.report.ok()) {
    // No grid of this file is in memory for the summary to describe.
    ShowWarning(LoadFailure(ErrSubscript()));
    LoadStopped();
    return;
  }
  // The model takes the new description only after a good report. The two references below must be
  // taken after this line, so that they describe the file just read.
  m_model.description = std::move(read.model);
  const ModelGrid& g = m_model.description.grid;
  const BuildFileHeader& h = m_model.description.buildHeader;

  // One pass gathers two things: the volume, as height times width times length over all cells,
  // and the number of columns without width. The second is counted in layer 2 alone, since layer 1
  // is a boundary layer, and widths under 0.001 count as zero.
  double vol = 0;
  int zeroCols = 0;
  for (int k = 1; k <= g.NLay; ++k) {
    for (int i = 1; i <= g.NCol; ++i) {
      const double w = g.CWidth(static_cast<size_t>(i), static_cast<size_t>(k));
      if (w != 0) vol += g.HLay[static_cast<size_t>(k)] * (w * g.DLX[static_cast<size_t>(i)]);
      if (k == 2 && w < 0.001) ++zeroCols;
    }
  }
  // A phantom column stands before and after each branch.
  const double brCount = zeroCols / 2.0;
  if (brCount != g.NBr) {
    const std::string message =
        "Error... #branches is ambiguously defined.  #branches:" + msgBreak +
        "according to your branch connections line=" + std::to_string(g.NBr) + "\r" +
        "according to your widths table=" + DefaultNumberText(brCount) + msgBreak +
        (brCount < g.NBr ? "A phantom column between branches may be missing in your widths table, or the #columns "
                           "specified in your header is too small."
                         : "You may have too many phantom columns in your widths table, or the #columns specified "
                           "in your header is too large.");
    ShowWarning(message);
    // The file gives no model to build: this window closes, and the program goes on.
    form.Unload();
    return;
  }

  lblNBr->SetCaption(std::to_string(g.NBr) + " Branches");
  lblNCol->SetCaption(std::to_string(g.NCol) + " Segments");
  lblNLay->SetCaption(std::to_string(g.NLay) + " Layers");
  lblELWS->SetCaption("Water Surface Elevation:  " + base::FormatPattern(h.initWse, "0.###") + " m");
  lblPHIO->SetCaption("First PHIO value " + DefaultNumberText(g.PHIO[1]) + " rad");
  lblLat->SetCaption("Latitude:  " + h.buildLat);
  lblLng->SetCaption("Longitude:  " + h.buildLong);
  lblVolume->SetCaption("Reservoir Volume:");
  // The volume is in cubic metres, shown in millions; \xB3 is the raised 3 in the Western
  // single-byte character set.
  lblVolm3->SetCaption(base::FormatPattern(vol / 1e6, "0.###") + " Mm\xB3");
  // The feet per metre are cubed to turn cubic metres into cubic feet: 1,000,000 cubic metres make
  // about 35,314,670 cubic feet, shown as 811 acre-ft.
  lblVolaft->SetCaption(
      base::FormatPattern(vol * std::pow(kFeetPerMetre, 3) / kCubicFeetPerAcreFoot, "0") + " acre-ft");

  // A freshly made NewBuildFields carries the default texts, so they are kept in one place. The
  // outlet elevation box is not filled here; its value comes from a build.
  const NewBuildFields defaults;
  txtRunName->SetText(base::ToLower(BaseNameOnly(m_model.buildFilePath)));
  txtICTemp->SetText(defaults.txtICTemp);
  txtTSed->SetText(defaults.txtTSed);
  txtSOD->SetText(defaults.txtSOD);
  txtJDayStart->SetText(defaults.txtJDayStart);
  txtJDayEnd->SetText(defaults.txtJDayEnd);
  // A starting value that goes with the synthetic 1980 templates; a build that writes the control
  // file replaces it.
  m_model.description.control.YEAR = 1980;
  txtYr->SetText(defaults.txtYr);
  for (size_t n = 0; n < kFormConstituents; ++n) {
    lblIC[n]->SetCaption(kConstituentNames[n]);
    txtIC[n]->SetText(defaults.txtIC[n]);
  }
  lblELBOT->SetCaption("Bottom Elevation:  " + base::FormatPattern(h.elBot, "0.###") + " m");
  SetStatus("New Build file has been read and summarized.");
  // This is the one place that enables the Build button, reached after the file has been read and
  // its branch count agrees with the widths.
  cmdCreate->SetEnabled(true);
  cmdClost->SetEnabled(true);
}

// Takes the texts exactly as typed. Nothing is converted or checked here, so the code that
// receives them has to cope with blanks and words.
NewBuildFields frmChkBuild::Fields() const {
  NewBuildFields f;
  f.txtRunName = txtRunName->Text();
  f.txtJDayStart = txtJDayStart->Text();
  f.txtJDayEnd = txtJDayEnd->Text();
  f.txtYr = txtYr->Text();
  f.txtICTemp = txtICTemp->Text();
  f.txtTSed = txtTSed->Text();
  f.txtSOD = txtSOD->Text();
  for (size_t n = 0; n < kFormConstituents; ++n) f.txtIC[n] = txtIC[n]->Text();
  f.txtIntakeCLElev = txtIntakeCLElev->Text();
  return f;
}

void frmChkBuild::cmdCreate_Click() {
  // The build works on this copy of the header and box texts, so its changes to them do not reach
  // the window by themselves.
  NewBuildValues values{m_model.description.buildHeader, Fields()};
  const BuildRequest request{m_model.buildFilePath, m_model.settings.appFolder, m_model.settings.modelVersion,
                             [this](const std::string& text) { SetStatus(text); }};
  // The outcome is not kept, because the build has already shown its warnings and sent the closing
  // text to the status bar.
  BuildW2Inputs(request, m_model.description, values);
  // Branch 1's calculated outlet replaces what was typed. If the build stopped early or branch 1
  // joins another branch, the text comes back unchanged.
  txtIntakeCLElev->SetText(values.form.txtIntakeCLElev);
}

void frmChkBuild::cmdClost_Click() { form.Unload(); }

}  // namespace tez
