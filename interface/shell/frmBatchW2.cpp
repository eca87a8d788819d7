/*
 * Edits a list of model programs and starts them as a batch. The list box holds the working list:
 * Form_Load fills it from batchlist.txt, the buttons change it, and cmdRunBatch_Click takes the
 * runs from it and not from the file. An added run also writes the list back. The limit
 * kMaxBatchRuns is checked both on loading and on adding.
 */
#include "interface/shell/frmBatchW2.h"

#include "interface/helpers/BatchRuns.h"
#include "interface/helpers/FormParts.h"
#include "interface/helpers/ModelRun.h"
#include "interface/helpers/Warnings.h"
#include "interface/runs/BatchList.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"

namespace tez {
namespace {

// The number is spelled out here, so a change of kMaxBatchRuns needs this text changed too.
const std::string kLimitMessage = "Max. number runs in batch list is 100.  No more allowed.";

}  // namespace

frmBatchW2::frmBatchW2(ProgramSettings& s) : m_settings(s) {
  form.SetCaption("Run Batch W2 Simulations");
  // An inner area of 12105 by 5745 twips, so that the Close button below the frames is whole;
  // placed where the system puts new windows.
  form.SetInnerSize(12105, 5745);
  fraPrep = Frame(form, "Modify Run List", 240, 240, 11655, 3375, m_frameCaptions);
  cmdBrowse = Button(*fraPrep, "&Add Run...", 240, 480, 1455, 375);
  cmdRemove = Button(*fraPrep, "Re&move", 8280, 480, 1095, 375);
  cmdClearList = Button(*fraPrep, "Clear &List", 9480, 480, 1095, 375);
  lstRuns = std::make_unique<forms::ListBox>(*fraPrep);
  lstRuns->Move(240, 840, 11175, 2205);
  fraRunList = Frame(form, "Launch Run List", 240, 3720, 11655, 1335, m_frameCaptions);
  lblRunMode = std::make_unique<forms::Label>(*fraRunList, "Batch run mode:");
  lblRunMode->Move(1680, 360, 3015, 255);
  optRunMode[1] = std::make_unique<forms::OptionButton>(*fraRunList, "simultaneous - fastest with dual CPU");
  optRunMode[1]->Move(1680, 600, 3015, 255);
  optRunMode[0] = std::make_unique<forms::OptionButton>(*fraRunList, "sequential - fastest with single CPU");
  optRunMode[0]->Move(1680, 840, 3255, 255);
  cmdRunBatch = Button(*fraRunList, "&Start Batch Runs", 8400, 360, 2175, 735);
  cmdClose = Button(form, "&Close", 5040, 5160, 2415, 375);

  cmdBrowse->Click = [this] { cmdBrowse_Click(); };
  cmdRemove->Click = [this] { cmdRemove_Click(); };
  cmdClearList->Click = [this] { cmdClearList_Click(); };
  cmdRunBatch->Click = [this] { cmdRunBatch_Click(); };
  cmdClose->Click = [this] { cmdClose_Click(); };
}

void frmBatchW2::Form_Load() {
  optRunMode[1]->SetValue(true);
  // Cleared first, so that a second call does not list the runs twice.
  lstRuns->Clear();
  LoadBatchList();
  form.Show();
  cmdBrowse->SetFocus();
}

std::string frmBatchW2::BatchListPath() const { return base::JoinPath(m_settings.userFolder, "batchlist.txt"); }

void frmBatchW2::LoadBatchList() {
  auto entries = ReadBatchList(BatchListPath());
  if (!entries) {
    // When reading fails the list stays empty after the warning, and the window still opens.
    ShowWarning(entries.error().message);
    return;
  }
  // A list edited by hand past the limit loads its first runs only, the file left as it is, so
  // that no start runs more than the window lets a list hold.
  const std::vector<std::string>& runs = entries.value();
  // With 130 entries and a limit of 100, n stops after 99 and the other 30 stay in the file alone.
  for (size_t n = 0; n < runs.size() && n < kMaxBatchRuns; ++n) lstRuns->AddItem(runs[n]);
  if (runs.size() > kMaxBatchRuns) ShowWarning(kLimitMessage);
}

void frmBatchW2::SaveBatchList() {
  std::vector<std::string> entries;
  for (int i = 0; i < lstRuns->ListCount(); ++i) entries.push_back(lstRuns->List(i));
  if (auto written = WriteBatchList(BatchListPath(), entries); !written) ShowWarning(written.error().message);
}

void frmBatchW2::cmdBrowse_Click() {
  std::optional<std::string> chosen = ChooseModelProgram(m_settings.lastFolder);
  if (!chosen) return;
  // The limit is tested before adding, so a full list takes no further run and the file is not
  // rewritten.
  if (static_cast<size_t>(lstRuns->ListCount()) >= kMaxBatchRuns) {
    ShowWarning(kLimitMessage);
    return;
  }
  lstRuns->AddItem(*chosen);
  SaveBatchList();
}

void frmBatchW2::cmdRemove_Click() {
  const int index = lstRuns->ListIndex();
  // With no row selected the index is below 0, and nothing is removed.
  if (index >= 0 && index < lstRuns->ListCount()) lstRuns->RemoveItem(index);
}

void frmBatchW2::cmdClearList_Click() { lstRuns->Clear(); }

void frmBatchW2::cmdRunBatch_Click() {
  std::vector<std::string> entries;
  for (int i = 0; i < lstRuns->ListCount(); ++i) entries.push_back(lstRuns->List(i));
  if (entries.empty()) return;
  // The mode goes over as a function, so the option button is read when StartBatchRuns calls it.
  // The function captures this window, which must still exist at that moment.
  StartBatchRuns(entries, [this] { return optRunMode[1]->Value() ? BatchMode::Simultaneous : BatchMode::Sequential; });
}

void frmBatchW2::cmdClose_Click() { form.Unload(); }

}  // namespace tez
