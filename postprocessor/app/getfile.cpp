/*
 * Runs a modal file chooser whose state lives in the shared fileDialog: extension and folder go
 * in, the chosen path comes out, and an empty path means nothing was chosen. Both entry points
 * call Prepare, then FillFileList, then ShowModal, which returns once a handler hides the form.
 * Changing drive or folder updates the shared folder and lists its files again. There is no mode
 * variable: OK decides where to take the answer from by which of the name box and the two lists is
 * visible, so visibility must be right before the form is shown.
 */
#include "postprocessor/app/getfile.h"

#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/forms/ScopedFlag.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {
constexpr double kListWidth = 3135;
constexpr int32_t kFormWidth = 7175;
}  // namespace

std::string NamedFilePath(const std::string& folder, const std::string& typedName, const std::string& extension) {
  std::string path = base::WithTrailingSeparator(folder) + typedName;
  // Only the typed name is searched, after both sides are put in capitals: with extension "fol",
  // "north" becomes "north.fol" and "North.FOL" stays as typed.
  if (base::ToUpper(typedName).find("." + base::ToUpper(extension)) == std::string::npos) path += "." + extension;
  return path;
}

getfile::getfile(const std::string& name)
    : Form(name),
      Label1(*this, "Folder"),
      dirbox1(*this),
      lblfiles(*this, "Files"),
      lstfiles(*this, true),
      Lstmulti(*this, false, forms::ListStyle::MultiExtended),
      lblfile(*this, "File"),
      txtname(*this, "Text1"),
      Command1(*this, "Cancel"),
      Command2(*this, "OK"),
      Label4(*this, "Drive"),
      Drive1(*this),
      Line1(*this, 0, 4680, 7440, 4680),
      Label2(*this, "Trace Hydrograph Files:"),
      List1(*this),
      Command4(*this, "Cancel"),
      Command3(*this, "OK") {
  SetCaption("open file");
  SetFixedDialog(true);
  // Tall enough that the inner area, below the caption, holds the drive list.
  Move(Left(), Top(), 7425, 4860);
  Label1.Move(360, 240, 1500, 255);
  dirbox1.Move(360, 480, 3375, 2115);
  lblfiles.Move(3960, 240, 3135, 255);
  lstfiles.Move(3960, 480, 3135, 2205);
  // Lies exactly over lstfiles, so one of the two is meant to be visible at a time; FillFileList
  // keeps their entries and widths equal.
  Lstmulti.Move(3960, 480, 3135, 2205);
  Lstmulti.SetVisible(false);
  lblfile.Move(360, 2880, 3375, 255);
  txtname.Move(360, 3120, 3375, 375);
  txtname.SetVisible(false);
  Command1.Move(3960, 3120, 1335, 375);
  Command2.Move(5760, 3120, 1335, 375);
  Label4.Move(360, 3720, 1500, 255);
  Drive1.Move(360, 3960, 5175, 315);
  Line1.SetVisible(false);
  Label2.Move(360, 4920, 3615, 255);
  Label2.SetVisible(false);
  // The extra list and its buttons start hidden and lie below the form's height of 4860, so
  // showing them also takes a taller form.
  List1.Move(360, 5280, 3615, 1230);
  List1.SetVisible(false);
  Command4.Move(5760, 5640, 1335, 375);
  Command4.SetVisible(false);
  Command3.Move(5760, 6480, 1335, 375);
  Command3.SetVisible(false);

  Drive1.Change = [this] { Drive1_Change(); };
  dirbox1.Change = [this] { dirbox1_Change(); };
  lstfiles.Click = [this] { lstfiles_Click(); };
  lstfiles.DblClick = [this] { lstfiles_DblClick(); };
  Lstmulti.DblClick = [this] { Lstmulti_DblClick(); };
  txtname.KeyPress = [this](int& key) { txtname_KeyPress(key); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
}

void getfile::Prepare(const std::string& caption, const std::string& extension, const std::string& folder) {
  // Without the mute, setting the drive would run Drive1_Change, which replaces the shared folder
  // by the drive, refills the lists and clears the typed name.
  forms::ScopedFlag guard(programFlags.ignoreEvents);
  fileDialog.fileDialogExtension = extension;
  SetCaption(caption);
  Drive1.SetDrive(folder);
  dirbox1.SetPath(folder);
  // The muted handlers do not store the folder, so it is stored here; the lists still show the old
  // folder until the caller runs FillFileList.
  fileDialog.fileDialogFolder = folder;
}

void getfile::ChooseName(const std::string& caption, const std::string& extension, const std::string& folder,
                         const std::string& fileLabel, const std::string& filesLabel) {
  Prepare(caption, extension, folder);
  txtname.SetText("");
  lblfile.SetCaption(fileLabel);
  lblfiles.SetCaption(filesLabel);
  FillFileList();
  lblfile.SetVisible(true);
  txtname.SetVisible(true);
  ShowModal();
  // Hidden again so that a later list-mode call does not make OK read the name box.
  txtname.SetVisible(false);
  lblfile.SetVisible(false);
  lblfile.SetCaption("");
  lblfiles.SetCaption("");
}

void getfile::ChooseListed(const std::string& caption, const std::string& extension, const std::string& folder,
                           const std::string& filesLabel, const std::string& present) {
  lblfiles.SetCaption(filesLabel);
  Prepare(caption, extension, folder);
  FillFileList();
  // Only the entry of that very name: a shorter name that the stored path merely contains ("b.npt"
  // in ".../ab.npt") is another file.
  const std::string name = base::FileNameOf(present);
  // An empty name skips the search, leaving the freshly filled list as it is.
  for (int i = 0; !name.empty() && i < lstfiles.ListCount(); ++i) {
    if (base::EqualsNoCase(lstfiles.List(i), name)) lstfiles.SetListIndex(i);
  }
  txtname.SetVisible(false);
  ShowModal();
  lblfiles.SetCaption("");
}

void getfile::FillFileList() {
  // An earlier folder with long names may have widened the lists and the form, so each filling
  // starts from the standard widths.
  lstfiles.SetWidth(kListWidth);
  Lstmulti.SetWidth(kListWidth);
  SetWidth(kFormWidth);
  const std::string folder = base::WithTrailingSeparator(fileDialog.fileDialogFolder);
  // The extension comes without a dot, so "fol" gives the pattern "*fol".
  const std::string pattern = "*" + fileDialog.fileDialogExtension;
  lstfiles.Clear();
  Lstmulti.Clear();
  for (const std::string& name : base::ListFiles(folder, pattern)) {
    if (name.empty() || name.front() == '.') continue;  // hidden files are not offered
    if (TextWidth(name) > lstfiles.Width()) {
      // The three extra letters leave room beside the name. If the padded name measures 4000, the
      // list grows from 3135 to 4000 and the form by the same 865, from 7175 to 8040; later names
      // are compared with the new width.
      const double wide = TextWidth(name + "XXX");
      const double extra = wide - lstfiles.Width();
      lstfiles.SetWidth(wide);
      Lstmulti.SetWidth(wide);
      SetWidth(static_cast<int32_t>(Width() + extra));
    }
    lstfiles.AddItem(name);
    Lstmulti.SetSelected(Lstmulti.AddItem(name), false);
  }
}

void getfile::Drive1_Change() {
  if (programFlags.ignoreEvents == 1) return;
  fileDialog.fileDialogFolder = Drive1.Drive();
  dirbox1.SetPath(fileDialog.fileDialogFolder);
  FillFileList();
  // A name typed or picked for the old folder is dropped, so in name mode OK gives an empty answer
  // until a new one is entered.
  txtname.SetText("");
}

void getfile::dirbox1_Change() {
  if (programFlags.ignoreEvents == 1) return;
  fileDialog.fileDialogFolder = dirbox1.Path();
  FillFileList();
  txtname.SetText("");
}

void getfile::lstfiles_Click() {
  // In name mode OK reads only the text box, so a picked file has to be copied there.
  if (lstfiles.ListIndex() >= 0) txtname.SetText(lstfiles.List(lstfiles.ListIndex()));
}

void getfile::lstfiles_DblClick() {
  if (lstfiles.ListIndex() < 0) return;
  // Bypasses the name box and the extension test, since listed names already end in the extension.
  fileDialog.fileDialogResult =
      base::WithTrailingSeparator(fileDialog.fileDialogFolder) + lstfiles.List(lstfiles.ListIndex());
  Hide();
}

void getfile::Lstmulti_DblClick() { Command2_Click(); }

void getfile::txtname_KeyPress(int& keyAscii) {
  if (keyAscii != 13) return;
  // Clearing the key keeps the text box from handling Enter itself.
  keyAscii = 0;
  Command2_Click();
}

void getfile::Command1_Click() {
  fileDialog.fileDialogResult.clear();
  Hide();
}

void getfile::Command2_Click() {
  std::string& result = fileDialog.fileDialogResult;
  if (txtname.Visible()) {
    result = txtname.Text().empty()
                 ? std::string()
                 : NamedFilePath(fileDialog.fileDialogFolder, txtname.Text(), fileDialog.fileDialogExtension);
  } else {
    if (lstfiles.Visible())
      result = lstfiles.ListIndex() < 0
                   ? std::string()
                   : base::WithTrailingSeparator(fileDialog.fileDialogFolder) + lstfiles.List(lstfiles.ListIndex());
    if (Lstmulti.Visible()) {
      bool any = false;
      for (int i = 0; i < Lstmulti.ListCount(); ++i) any = any || Lstmulti.Selected(i);
      // The answer only tells that something is selected; the caller has to read the names from
      // Lstmulti and the folder from fileDialogFolder.
      result = any ? "XXX" : "";
    }
  }
  Hide();
}

void getfile::Command3_Click() {
  fileDialog.fileDialogResult.clear();
  if (List1.ListIndex() >= 0) {
    // The entry's text is the whole answer, with no folder put before it. The window number is
    // checked before it is used as an index.
    fileDialog.fileDialogResult = List1.List(List1.ListIndex());
    const int w = programFlags.currentWindow;
    if (w >= 1 && w <= kPlotWindows) portfolio.window[static_cast<size_t>(w)].hydrographType = 2;
  }
  Hide();
}

void getfile::Command4_Click() { Command1_Click(); }

}  // namespace vesk
