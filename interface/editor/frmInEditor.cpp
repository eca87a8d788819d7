/*
 * Builds the editor window in code and turns what is typed there into new tributary cards or
 * initial-condition cards of the open control file. Choosing a tab rereads the control file and
 * fills that tab's boxes. The injection save checks its input step by step, and a refusal ends it
 * before the tributary files and cards are written. Cells picked in the grid window reach it
 * through the model grid, which both share by reference. Both saves first settle the run's plot
 * file name.
 */
#include "interface/editor/frmInEditor.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "interface/ProgramSettings.h"
#include "interface/helpers/FileChoice.h"
#include "interface/helpers/FormParts.h"
#include "interface/helpers/Warnings.h"
#include "interface/modelfiles/ControlFileReader.h"
#include "interface/modelfiles/FieldWriters.h"
#include "interface/modelfiles/IcCards.h"
#include "interface/modelfiles/PathHelpers.h"
#include "interface/modelfiles/RunError.h"
#include "interface/modelfiles/TribInjection.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/forms/Application.h"

namespace tez {
namespace {

// The position in this table ties a constituent together: entry i labels txtIC[i], whose value is
// kept in element i + 1 of the 1-based arrays passed to ReadIcCards and RewriteIcCards. Reordering
// the names alone would put them beside the wrong values.
const char* const kIcNames[21] = {"Tracer", "Inorg SS", "Coliform", "TDS",   "Lab DOM",    "Ref DOM", "Algae",
                                  "Detritus", "PO4-P",  "NH4",      "NO3-N", "DO",         "Org Sed", "TIC",
                                  "Alkalinity", "pH",   "CO2",      "Bicarb", "Carb",      "Iron",    "CBOD"};

std::string Num(double value) { return DefaultNumberText(value); }

bool Yes(const std::string& question) {
  return base::MsgBox(question, base::MsgButtons::YesNo, base::MsgIcon::Question, kProgramTitle) ==
         base::MsgResult::Yes;
}

void Tell(const std::string& text) { base::MsgBox(text, base::MsgButtons::OK, base::MsgIcon::None, kProgramTitle); }

// A control path from which DirOnly gets no folder yields an empty string instead of an error, so
// callers need no check of their own.
std::string ControlFolder(const ControlFileData& control) {
  const auto folder = DirOnly(control.controlFilePath);
  return folder ? folder.value() : std::string();
}

// The error_code overload keeps a failed lookup from throwing; it then counts as a missing file. A
// folder of that name is not a regular file and gives false as well.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

frmInEditor::frmInEditor(Model& model) : m_model(model) {
  form.SetCaption("W2 Input Tools");
  form.SetInnerSize(7680, 6360);
  tbsInEditor = std::make_unique<forms::TabStrip>(form);
  tbsInEditor->Move(120, 120, 7440, 4920);
  tbsInEditor->InsertTab(0, "Lat Inflows");
  tbsInEditor->InsertTab(1, "Initial Conditions");
  for (auto& frame : fraIC) {
    frame = std::make_unique<forms::Panel>(form);
    frame->Move(240, 480, 7200, 4440);
  }
  forms::Panel& inject = *fraIC[0];
  m_frames.push_back(Frame(inject, "Placement", 0, 0, 3480, 1920, m_captions));
  // The reference is to the panel and not to the vector's element, so it stays good when later
  // frames make m_frames grow. m_frames and m_captions keep ownership of parts that have no member
  // of their own.
  forms::Panel& placement = *m_frames.back();
  optUniform = Option(placement, "uniform dist.", 120, 240, 3000);
  optDensity = Option(placement, "by density", 120, 480, 3000);
  optElev = Option(placement, "specify elev (m):", 120, 720, 3000);
  m_captions.push_back(Caption(placement, "top:", 360, 960, 480));
  txtTop = Box(placement, 840, 960, 840);
  m_captions.push_back(Caption(placement, "bottom:", 1800, 960, 600));
  txtBottom = Box(placement, 2400, 960, 840);
  optCells = Option(placement, "specify cells", 120, 1320, 2040);
  cmdCell = Button(placement, "...", 2280, 1260, 600, 375);
  // The casts give the braced list a single element type, which the loop needs because the members
  // are of different control classes. Disabling these controls leaves "specify cells" as the one
  // placement to choose, and cmdSave_Click reads none of them.
  for (forms::Control* off : {static_cast<forms::Control*>(optUniform.get()), static_cast<forms::Control*>(optDensity.get()),
                              static_cast<forms::Control*>(optElev.get()), static_cast<forms::Control*>(txtTop.get()),
                              static_cast<forms::Control*>(txtBottom.get())}) {
    off->SetEnabled(false);
  }
  optCells->SetValue(true);

  m_frames.push_back(Frame(inject, "Timing", 0, 2040, 3480, 960, m_captions));
  forms::Panel& timing = *m_frames.back();
  m_captions.push_back(Caption(timing, "inject during:", 120, 240, 1200));
  m_captions.push_back(Caption(timing, "jday", 1320, 240, 480));
  m_captions.push_back(Caption(timing, "first:", 120, 600, 480));
  txtFirstDay = Box(timing, 600, 600, 960);
  m_captions.push_back(Caption(timing, "last:", 1680, 600, 480));
  txtLastDay = Box(timing, 2160, 600, 960);

  m_frames.push_back(Frame(inject, "Flow Rate", 0, 3120, 3480, 1200, m_captions));
  forms::Panel& flow = *m_frames.back();
  optSI = Option(flow, "SI", 120, 240, 720);
  optUS = Option(flow, "US", 960, 240, 720);
  lblQ = Caption(flow, "Q (cms)", 120, 600, 840);
  m_captions.push_back(Caption(flow, "total", 960, 600, 480));
  txtQ = Box(flow, 1440, 600, 1200);
  cmdBrowseFlow = Button(flow, "...", 2700, 560, 480, 330);
  m_captions.push_back(Caption(flow, "for all cells combined", 120, 900, 3000));
  optSI->SetValue(true);

  m_frames.push_back(Frame(inject, "Strength", 3600, 0, 3600, 3600, m_captions));
  forms::Panel& strength = *m_frames.back();
  m_captions.push_back(Caption(strength, "temperature (C):", 120, 240, 1560));
  txtTemp = Box(strength, 1680, 240, 960);
  m_captions.push_back(Caption(strength, "water quality:", 120, 600, 1560));
  grdInject = std::make_unique<forms::FlexGrid>(strength);
  grdInject->Move(120, 840, 3360, 2640);
  lblNTr = Caption(inject, "", 3600, 3720, 3600);
  cmdSave = Button(inject, "&Save Changes", 3600, 3960, 1800, 375);

  forms::Panel& ic = *fraIC[1];
  optICUniform = Option(ic, "uniform throughout reservoir (default)", 120, 0, 4200);
  optICUniform->SetValue(true);
  m_captions.push_back(Caption(ic, "Temp (C)", 120, 360, 960));
  txtICTemp = Box(ic, 1080, 360, 840);
  // Three columns of seven boxes, filled downwards. For i = 8, column and row are both 1, so the
  // label stands at left 120 + 2400 = 2520 and top 840 + 360 = 1200, with its box 1200 further
  // right.
  for (size_t i = 0; i < 21; ++i) {
    const size_t column = i / 7, row = i % 7;
    const double left = 120 + double(column) * 2400, top = 840 + double(row) * 360;
    lblIC[i] = Caption(ic, kIcNames[i], left, top, 1200);
    txtIC[i] = Box(ic, left + 1200, top, 960);
  }
  cmdSaveICs = Button(ic, "&Save Changes", 120, 3480, 1800, 375);

  m_captions.push_back(Caption(form, "VESK Run Name:", 120, 5160, 1560));
  txtRunName = Box(form, 1680, 5160, 2400);
  cmdBrowse = Button(form, "&Browse for w2_con.npt...", 120, 5760, 2640, 375);
  cmdClose = Button(form, "&Close", 6120, 5760, 1440, 375);

  // The handlers capture this, so the editor must stay at one address while its controls can raise
  // events; the deleted copy operations see to that.
  tbsInEditor->Click = [this] { tbsInEditor_Click(); };
  cmdBrowse->Click = [this] { cmdBrowse_Click(); };
  cmdCell->Click = [this] { cmdCell_Click(); };
  // The flag passed in is ignored: closing the editor is not held up here, it just takes the grid
  // picker along.
  form.QueryUnload = [this](bool&) { Form_QueryUnload(); };
  cmdBrowseFlow->Click = [this] { cmdBrowseFlow_Click(); };
  optSI->Click = [this] { lblQ->SetCaption("Q (cms)"); };
  optUS->Click = [this] { lblQ->SetCaption("Q (cfs)"); };
  // Both grid handlers work on the same gridTyping state, so a cell change and the keys typed
  // after it must go through the same object.
  grdInject->RowColChange = [this] { CellBecameCurrent(gridTyping, *grdInject); };
  grdInject->KeyPress = [this](int key) { TypeIntoGridCell(gridTyping, *grdInject, key); };
  cmdSave->Click = [this] { cmdSave_Click(); };
  cmdSaveICs->Click = [this] { cmdSaveICs_Click(); };
  cmdClose->Click = [this] { form.Unload(); };
}

frmInEditor::~frmInEditor() = default;

// The tab handler is called directly, so the first fill does not depend on whether setting the
// index raises a click.
void frmInEditor::Form_Load() {
  tbsInEditor->SetSelectedIndex(0);
  tbsInEditor_Click();
}

// Also serves as the refresh after another control file is opened. Coming back to the injection
// tab resets its days and clears the typed concentrations, while flow and temperature keep their
// text.
void frmInEditor::tbsInEditor_Click() {
  forms::Application::DoEvents();
  txtRunName->SetText(BaseNameOnly(m_model.runPlotFile));
  // An index other than 1 falls back to the injection tab, so exactly one of the two panels is
  // visible.
  const int selected = tbsInEditor->SelectedIndex() == 1 ? 1 : 0;
  fraIC[0]->SetVisible(selected == 0);
  fraIC[1]->SetVisible(selected == 1);
  if (selected == 0) {
    FillInjectionTab();
  } else {
    FillIcTab();
  }
}

// The control data must be replaced first: the tributary count, the marks on the grid and the
// first and last day below are all taken from the fresh copy.
void frmInEditor::FillInjectionTab() {
  TribRead read = ReadTribCards(m_model.description.control);
  m_model.description.control = read.control;
  ShowReport(read.report);
  lblNTr->SetCaption("#tribs specified in control file:  " + std::to_string(m_model.description.control.NTR));
  // Tributaries whose placement is not recognised are reported one at a time, and filling the tab
  // goes on after them.
  for (int j : MarkExistingTribs(m_model.description.grid, m_model.description.control)) {
    Tell("Error... could not determine Trib Placement type for Trib " + std::to_string(j));
  }
  txtFirstDay->SetText(Num(m_model.description.control.TMSTRT));
  txtLastDay->SetText(Num(m_model.description.control.TMEND));

  grdInject->SetRedraw(false);
  // One heading row plus 21 constituents, so grid row r matches element r of the names and, on
  // saving, of the concentrations.
  grdInject->SetRows(22);
  grdInject->SetCols(3);
  const std::pair<double, const char*> columns[] = {{300, " #"}, {2000, "constituent"}, {800, "C"}};
  for (int c = 0; c < 3; ++c) {
    grdInject->SetColWidth(c, columns[c].first);
    grdInject->SetTextMatrix(0, c, columns[c].second);
  }
  grdInject->SetFixedCols(0);
  auto names = ReadConstNames(base::JoinPath(m_model.settings.appFolder, "const.def"));
  if (!names) {
    ShowWarning(names.error().message + msgBreak + "reading constituent names from const.def.");
  }
  // If const.def can't be read, 21 blank names stand in, which keeps the loop below in range and
  // leaves the concentrations open for typing.
  m_constNames = names ? names.value() : base::Array1<std::string>(21);
  for (int r = 1; r <= 21; ++r) {
    grdInject->SetTextMatrix(r, 0, std::to_string(r));
    grdInject->SetTextMatrix(r, 1, m_constNames[size_t(r)]);
    grdInject->SetTextMatrix(r, 2, "");
  }
  grdInject->SetRedraw(true);
}

// A failed read returns before any box is touched, so the boxes go on showing what they held.
void frmInEditor::FillIcTab() {
  double temperature = 0;
  base::Array1<double> values(21);
  if (ReadStatus read = ReadIcCards(m_model.description, temperature, values); !read) {
    ShowWarning(read.error().message + msgBreak + "reading ICs from w2_con.npt.");
    return;
  }
  txtICTemp->SetText(Num(temperature));
  // A constituent the file has no line for leaves its box empty.
  for (size_t i = 0; i < 21; ++i) txtIC[i]->SetText(std::isnan(values[i + 1]) ? "" : Num(values[i + 1]));
}

// A picker that is still loaded is only shown again and keeps its unsaved marks; a new one is
// built when there is none yet or the last was closed. Form_Load must run before Show, as it is
// not called anywhere else here.
void frmInEditor::cmdCell_Click() {
  if (!gridPicker || !gridPicker->form.Loaded()) {
    gridPicker = std::make_unique<frmGrid>(m_model.description, m_model.settings);
    gridPicker->Form_Load();
  }
  gridPicker->form.Show();
}

void frmInEditor::Form_QueryUnload() {
  if (gridPicker) gridPicker->form.Unload();
}

void frmInEditor::cmdBrowse_Click() {
  // The picker shows the grid of the model being left.
  if (gridPicker) gridPicker->form.Unload();
  if (OpenControlFile) OpenControlFile();
  tbsInEditor_Click();
}

void frmInEditor::cmdBrowseFlow_Click() {
  std::optional<std::string> chosen =
      ChooseFileToOpen("Select Supplemental Trib Inflow File", "Input files (*.npt)|*.npt", "", "");
  if (!chosen) return;
  m_model.supplementalFlowFile = *chosen;
  const auto folder = DirOnly(m_model.supplementalFlowFile);
  if (folder) MakeCurrentFolder(folder.value());
  // Emptying the flow box is what makes the chosen file count, because cmdSave_Click looks at the
  // file only when that box is empty.
  txtQ->SetText("");
}

bool frmInEditor::RunNameChecked() {
  std::string& runPlotFile = m_model.runPlotFile;
  // The name is trimmed and lowercased before the extension is added, so " Run1 " becomes run1.w2p
  // in the control file's folder.
  runPlotFile = base::JoinPath(ControlFolder(m_model.description.control),
                               base::ToLower(base::Trim(txtRunName->Text())) + ".w2p");
  if (!FileExists(runPlotFile)) return true;
  return Yes("A run named:" + msgBreak + BaseNameOnly(runPlotFile) + msgBreak + "already exists.  It's VESK plot file is:" +
             msgBreak + runPlotFile + msgBreak + "If you do not want to overwrite it, answer No\r" +
             "below and change the Run name." + msgBreak + "Do you want to overwrite this previous run?");
}

// The checks run in a fixed order: run name, cells, dimension limit, flow, temperature,
// concentrations, days and last the flow sum. WriteTribFiles and RewriteTribCards come after all
// of them, so no answer given on the way can stop a save half done.
void frmInEditor::cmdSave_Click() {
  if (!RunNameChecked()) return;
  ModelDescription& model = m_model.description;
  const std::vector<InjectionCell> cells = InjectionCells(model.grid, model.buildHeader.elBot);
  const int n = static_cast<int>(cells.size());
  if (n == 0) {
    ShowWarning("No lat inflow placement specified." + msgBreak + "No changes made to w2_con.npt");
    return;
  }
  // Going over NTP is a question and not a refusal. With NTP 5 and 7 cells, Yes carries on, and W2
  // must then be recompiled with NTP 7 before it can run these inputs.
  if (n > m_model.NTP) {
    if (!Yes("Your w2.inc indicates W2 is currently dimensioned to " + std::to_string(m_model.NTP) + " lat inflows." +
             msgBreak + "Your new number of lat inflows with this save will be " + std::to_string(n) + "." + msgBreak +
             "You must modify your w2.inc NTP parameter to equal " + std::to_string(n) + msgBreak +
             "and recompile W2 before running with these new inputs." + msgBreak + "Continue building W2 inputs?")) {
      return;
    }
  } else {
    Tell("calculated NT=" + std::to_string(n));
  }
  model.control.NTR = n;

  TribFileValues values;
  // Stays 1 when the flow comes from a supplemental file, so SplitFlow then divides a unit flow
  // among the cells. A typed flow takes precedence over a remembered file.
  double Q = 1;
  if (!txtQ->Text().empty()) {
    Q = base::ReadNumber(txtQ->Text());
    if (Q == 0) {
      ShowWarning("No lat flow specified." + msgBreak + kNoChanges);
      return;
    }
  } else if (m_model.supplementalFlowFile.empty()) {
    ShowWarning("No lat flow or supplemental lat flow file specified!" + msgBreak + kNoChanges);
    return;
  } else if (!FileExists(m_model.supplementalFlowFile)) {
    ShowWarning("Supplemental lat flow file not found:" + msgBreak + m_model.supplementalFlowFile + msgBreak +
                kNoChanges);
    return;
  } else {
    values.supplementalFlowFile = m_model.supplementalFlowFile;
  }
  values.temperature = base::ReadNumber(txtTemp->Text());
  // Zero stands for "not given", so an inflow of exactly 0 degrees can't be entered.
  if (values.temperature == 0) {
    ShowWarning("No lat inflow temp specified." + msgBreak + kNoChanges);
    return;
  }
  values.concentrations = base::Array1<double>(21);
  bool any = false;
  for (int r = 1; r <= 21; ++r) {
    values.concentrations[size_t(r)] = base::ReadNumber(grdInject->TextMatrix(r, 2));
    // A single nonzero value is enough; only when all 21 are zero is the user asked whether to
    // inject by temperature alone.
    any = any || values.concentrations[size_t(r)] != 0;
  }
  if (!any && !Yes("No lat inflow concentrations specified." + msgBreak +
                   "Proceed using only lat inflow temperature?")) {
    return;
  }
  values.TMSTRT = model.control.TMSTRT;
  values.TMEND = model.control.TMEND;
  values.first = base::ReadNumber(txtFirstDay->Text());
  values.last = base::ReadNumber(txtLastDay->Text());
  // Shows the days as typed, before they are cut to the simulated period.
  Tell("TTS,TTE=" + Num(values.first) + " " + Num(values.last));
  // For a run from day 1 to 365, typed days 0 and 400 become 1 and 365. A period wholly outside,
  // such as 400 to 500, becomes 400 to 365, so the check has to come after the cut to see the
  // reversed order.
  values.first = std::max(values.first, values.TMSTRT);
  values.last = std::min(values.last, values.TMEND);
  if (InjectionStatus days = CheckInjectionDays(values.first, values.last); !days) {
    ShowWarning(days.error().message);
    return;
  }
  values.cellFlows = SplitFlow(model.grid, cells, Q);
  // The sum is shown beside Q and not compared in code; the user's Yes decides whether the save
  // goes on.
  double sum = 0;
  for (double f : values.cellFlows) sum += f;
  if (!Yes("QUICK CHECK:" + msgBreak + "You specified " + std::to_string(n) + " injection cell(s)." + msgBreak +
           "Sum (of distributed cell inflows) and Q should be equal." + msgBreak + "Sum=" + Num(sum) + msgBreak +
           "Q=" + Num(Q) + msgBreak + "Are they?")) {
    return;
  }
  Tell("Building Trib Files 4 Select Cells");
  values.folder = ControlFolder(model.control);
  values.constNames = m_constNames;
  auto columns = TribConstituentColumns(model.control.controlFilePath, values.concentrations);
  if (!columns) {
    ShowWarning(columns.error().message);
    return;
  }
  // The same columns go to the tributary files and to the control file's cards, which keeps the
  // two in agreement about the constituents.
  values.columns = columns.value();
  InjectionStatus saved = WriteTribFiles(values);
  // The cards are rewritten only once the tributary files have been written, so a failure there
  // ends the save before this step touches the control file.
  if (saved) saved = RewriteTribCards(model.control.controlFilePath, cells, values.columns);
  if (!saved) ShowWarning(saved.error().message + msgBreak + "saving the injection; w2_con.npt is as it was.");
}

// Box i goes to element i + 1, the reverse of FillIcTab. The temperature is handed over as typed
// text, the constituents as numbers. Answering No to overwriting a run ends the save before the
// control file is touched.
void frmInEditor::cmdSaveICs_Click() {
  base::Array1<double> values(21);
  for (size_t i = 0; i < 21; ++i) values[i + 1] = base::ReadNumber(txtIC[i]->Text());
  if (!RunNameChecked()) return;
  const std::string& controlFile = m_model.description.control.controlFilePath;
  if (InjectionStatus saved = RewriteIcCards(controlFile, txtICTemp->Text(), values); !saved) {
    ShowWarning(saved.error().message + msgBreak + "saving ICs; w2_con.npt is as it was.");
  }
}

}  // namespace tez
