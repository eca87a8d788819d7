#pragma once
// "Create Portfolio from Field Data": field-data files, the sets found in them, a plot window for
// each set chosen in the grid and a constituent for each window. The Express commands use it as a
// hidden workspace.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "postprocessor/editor/Autoprofile.h"

namespace vesk {

class frmauto1 : public forms::Form {
 public:
  frmauto1();

  // "&Custom..." of the portfolio window: the form emptied, the template taken, shown modally.
  void Open();
  // The form made ready for an Express command, never shown: no files, the grid hidden, every
  // window's constituent the portfolio window's.
  void PrepareHidden();

  // The sets of the listed files, ordered by file, segment and time or by file, time and segment,
  // shown in the grid without window marks.
  void BuildFieldDataSets();
  void BuildFieldDataSetsByTime();
  // The grid drawn again from the sets in their order, with window marks; nothing without sets.
  void ShowFieldDataSets();
  // Each window's constituent box holds the portfolio window's constituent list with its choice.
  void FillWindowConstituentLists();
  // The listed files and the windows' constituents, as the created items take them.
  SetItemChoices Choices() const;
  // An Express command of the portfolio window: one field-data file chosen, its sets put in
  // windows by the command's rule and made a new portfolio.
  void Express(ExpressCommand command);
  // The new portfolio of the sets that have a window, after the unsaved one is saved or dropped;
  // false when a window lacks its constituent or the user cancels. Express commands pass theirs.
  bool CreatePortfolio(const ExpressCommand* express);

  void Command1_Click();
  void cmddelete_Click();
  void cmdsort1_Click();
  void cmdsort2_Click();
  void cmdsort3_Click();
  void cmdsort4_Click();
  void grid_Click();
  void cmddone_Click();
  void Command3_Click() { Hide(); }

  forms::ListBox lstfiles;
  forms::CommandButton Command1, cmddelete;
  forms::FlexGrid grid;
  forms::Label Label2;
  std::array<std::unique_ptr<forms::Label>, 6> Label1;
  std::array<std::unique_ptr<forms::ComboBox>, 6> Combo1;
  forms::Label Label3;
  forms::CommandButton cmdsort1, cmdsort2, cmdsort3, cmdsort4, cmddone, Command3;

 private:
  std::vector<std::string> Files() const;
  void Rebuild(const SetOrder& order);
  void Sort(const SetOrder& order);
  // Grid steps 1 and 4: its columns and header, and with sets its rows, marked or not.
  void FillGrid(bool marks);
  void MarkRow(int r);
};

// An Express command on the field-data file the user picks: its sets get windows by the command's
// rule and become the items of a new portfolio. Cancel, or a file without sets, changes nothing.
void ExpressAutoprofile(ExpressCommand command);

}  // namespace vesk
