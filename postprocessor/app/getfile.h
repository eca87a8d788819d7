#pragma once
// The program's own file chooser (two identical instances, getfile and getfile2): lists the files
// of a folder whose names end in the requested extension, or takes a typed name, and leaves the
// answer in fileDialogResult.
#include <string>

#include "platform/forms/CommandButton.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/TextBox.h"

namespace vesk {

// The path of the name mode: the folder with its separator and the typed name; the extension is
// added when the typed name does not already carry it (letter case ignored), whatever the folder
// is called.
std::string NamedFilePath(const std::string& folder, const std::string& typedName, const std::string& extension);

class getfile : public forms::Form {
 public:
  explicit getfile(const std::string& name);

  // The calling sequence's first half: caption, extension and start folder set with events muted.
  void Prepare(const std::string& caption, const std::string& extension, const std::string& folder);
  // Fills both file lists from fileDialogFolder and fileDialogExtension.
  void FillFileList();
  // The chooser in name mode, where a name may also be typed: shown modally with its two labels,
  // which are hidden and emptied again afterwards. The answer is left in fileDialogResult.
  void ChooseName(const std::string& caption, const std::string& extension, const std::string& folder,
                  const std::string& fileLabel, const std::string& filesLabel);

  // The chooser in list mode: the files of the folder with the extension, the entry whose name is
  // that of `present`'s file (letter case ignored) selected, shown modally with the files label,
  // which is emptied afterwards. OK without a selection and Cancel leave fileDialogResult empty.
  void ChooseListed(const std::string& caption, const std::string& extension, const std::string& folder,
                    const std::string& filesLabel, const std::string& present);

  void Drive1_Change();
  void dirbox1_Change();
  void lstfiles_Click();
  void lstfiles_DblClick();
  void Lstmulti_DblClick();
  void txtname_KeyPress(int& keyAscii);
  void Command1_Click();  // Cancel
  void Command2_Click();  // OK
  void Command3_Click();  // OK of the extra list
  void Command4_Click();  // Cancel of the extra list

  forms::Label Label1;
  forms::DirListBox dirbox1;
  forms::Label lblfiles;
  forms::ListBox lstfiles;
  forms::ListBox Lstmulti;
  forms::Label lblfile;
  forms::TextBox txtname;
  forms::CommandButton Command1, Command2;
  forms::Label Label4;
  forms::DriveListBox Drive1;
  forms::Line Line1;
  forms::Label Label2;
  forms::ListBox List1;
  forms::CommandButton Command4, Command3;
};

}  // namespace vesk
