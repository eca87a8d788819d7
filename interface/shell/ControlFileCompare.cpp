/*
 * Compares the control files of one folder. The chosen file serves only to name the folder; the
 * files compared are those the listing finds there. All of them are read into memory before the
 * table is built, and only a finished table replaces the one in the model and reaches the window.
 * A failure before that point leaves the earlier comparison standing.
 */
#include "interface/shell/ControlFileCompare.h"

#include "interface/helpers/FileChoice.h"
#include "interface/helpers/Warnings.h"
#include "interface/modelfiles/PathHelpers.h"
#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"
#include "platform/forms/Application.h"
#include "platform/forms/MousePointer.h"

namespace tez {

void CompareControlFiles(Model& model, std::unique_ptr<frmCompare>& window, forms::MdiArea& childArea) {
  // A reference into the model, so the assignment below also sets where the next dialog starts.
  std::string& compareFolder = model.compareFolder;
  std::optional<std::string> chosen =
      ChooseFileToOpen("Select W2 control file to start comparing",
                       "Control files (w2_con*.npt)|w2_con*.npt|All files (*.*)|*.*", "", compareFolder);
  if (!chosen) return;
  model.settings.lastFile = *chosen;
  base::Result<std::string, PathError> folder = DirOnly(*chosen);
  if (!folder) {
    base::MsgBox(folder.error().message);
    return;
  }
  compareFolder = folder.value();
  MakeCurrentFolder(compareFolder);
  // The listing gets its own copy of the folder, so nothing it does to that argument can reach the
  // model's field.
  std::string listed = compareFolder;
  int count = 0, capacity = 100, failed = 0;
  base::Array1<std::string> paths(static_cast<size_t>(capacity));
  base::Status<PathError> listing = FindFilesWithExt(listed, "w2_con*.npt", count, paths, capacity, "files", failed);
  // A failed listing only warns; the count decides whether to go on. With a count of 0 the message
  // below follows the warning.
  if (!listing) ShowWarning(listing.error().message);
  if (count == 0) {
    base::MsgBox("No w2_con*.npt files found in folder:" + msgBreak + compareFolder, base::MsgButtons::OK,
                 base::MsgIcon::None, kProgramTitle);
    return;
  }
  forms::WaitPointer hourglass;
  std::vector<ComparedFile> files;
  for (int k = 1; k <= count; ++k) {
    base::Result<std::vector<std::string>, base::FileError> lines = base::ReadLines(paths[static_cast<size_t>(k)]);
    // One unreadable file ends the whole comparison rather than leaving a column out unnoticed.
    if (!lines) {
      const RunError error = lines.error().kind == base::FileError::NotFound ? ErrFileNotFound() : ErrPathAccess();
      ShowWarning(ErrorText(error) + ": " + lines.error().message + msgBreak + "opening W2 input file.");
      return;
    }
    files.push_back({paths[static_cast<size_t>(k)], std::move(lines.value())});
  }
  // This is the overload that takes the files and builds the table, not a call of this function to
  // itself.
  base::Result<ComparisonTable, RunError> table = CompareControlFiles(files);
  if (!table) {
    ShowWarning(table.error().message);
    return;
  }
  model.comparison = std::move(table.value());
  // A window that was closed is still held by the pointer but is no longer loaded, so it is
  // replaced by a new one. The new form has to join childArea before it is filled and shown.
  if (!window || !window->form.Loaded()) {
    window = std::make_unique<frmCompare>(model.settings);
    childArea.AddChild(window->form);
  }
  window->Fill(model.comparison);
  window->form.Show();
  window->Form_Resize();
}

}  // namespace tez
