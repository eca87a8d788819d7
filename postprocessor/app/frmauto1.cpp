/*
 * Builds a portfolio from field data files, by hand through the dialog or in one go through
 * Express. Both ways list files, have them read into autoprofile.fieldDataSets, give sets a window
 * number and end in CreatePortfolio, which replaces the current portfolio with one item for each
 * assigned set. The shared autoprofile state holds the truth and the grid is only a picture of it,
 * redrawn after a change; grid row and set index are the same number, with row 0 for the headings.
 * The constituent boxes mirror the portfolio window's list, so PrepareHidden has to fill them
 * before anything is created.
 */
#include "postprocessor/app/frmauto1.h"

#include <cmath>

#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Screen.h"
#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {

// Columns 0 to 2 hold file, location and time, columns 3 to 8 the windows 1 to 6.
constexpr int kGridColumns = 9;
constexpr int kFirstWindowColumn = 3;
constexpr int kVisibleSetRows = 12;
const char kWindowMark[] = "\xF8";  // the ANSI character 248

void Warn(const std::string& text) { base::MsgBox(text, base::MsgButtons::OK, base::MsgIcon::Exclamation); }

}  // namespace

frmauto1::frmauto1()
    : Form("frmauto1"),
      lstfiles(*this),
      Command1(*this, "Add Field Data File"),
      cmddelete(*this, "Delete Field Data File"),
      grid(*this),
      Label2(*this, "Constituents:"),
      Label3(*this, "Sort:"),
      cmdsort1(*this, "File...Time"),
      cmdsort2(*this, "File...Location"),
      cmdsort3(*this, "Time"),
      cmdsort4(*this, "Location"),
      cmddone(*this, "Create Portfolio"),
      Command3(*this, "Cancel") {
  SetCaption("Create Portfolio from Field Data");
  SetFixedDialog(true);
  // The controls are laid out in an inner area of the designed size.
  Move(0, 0, Width(), Height());
  SetInnerSize(11565, 6645);
  lstfiles.Move(240, 240, 9015, 645);
  Command1.Move(240, 1320, 1815, 495);
  cmddelete.Move(2520, 1320, 1815, 495);
  grid.Move(240, 2160, 6015, 3015);
  grid.SetVisible(false);
  Label2.Move(7920, 1680, 3255, 255);
  const int tops[6] = {2160, 2760, 3360, 3960, 4560, 5160};
  const int labelTops[6] = {2280, 2760, 3360, 3960, 4560, 5160};
  for (size_t k = 0; k < 6; ++k) {
    Label1[k] = std::make_unique<forms::Label>(*this, "Window " + std::to_string(k + 1));
    Label1[k]->Move(6840, labelTops[k], 735, 255);
    Combo1[k] = std::make_unique<forms::ComboBox>(*this);
    Combo1[k]->Move(7800, tops[k], 3495, 315);
  }
  Label3.Move(360, 5520, 735, 255);
  cmdsort1.Move(360, 6000, 1455, 375);
  cmdsort2.Move(2040, 6000, 1455, 375);
  cmdsort3.Move(3720, 6000, 1215, 375);
  cmdsort4.Move(5160, 6000, 1215, 375);
  cmddone.Move(7800, 5880, 1455, 615);
  Command3.Move(10080, 5880, 1215, 615);

  Command1.Click = [this] { Command1_Click(); };
  cmddelete.Click = [this] { cmddelete_Click(); };
  cmdsort1.Click = [this] { cmdsort1_Click(); };
  cmdsort2.Click = [this] { cmdsort2_Click(); };
  cmdsort3.Click = [this] { cmdsort3_Click(); };
  cmdsort4.Click = [this] { cmdsort4_Click(); };
  grid.Click = [this] { grid_Click(); };
  cmddone.Click = [this] { cmddone_Click(); };
  Command3.Click = [this] { Command3_Click(); };
}

// The common start of Open and Express. For an empty portfolio the edit slot and slot 1 are dealt
// with here, before item[1] is asked for the folder in which the file chooser begins.
void frmauto1::PrepareHidden() {
  Move(0, 0, Width(), Height());
  lstfiles.Clear();
  grid.SetVisible(false);
  FillWindowConstituentLists();
  if (portfolio.itemCount == 0) CopyPortfolioItem(kEditSlot, 1);
}

void frmauto1::Open() {
  PrepareHidden();
  autoprofile.fieldDataSetCount = 0;
  ShowModal();
}

// Entries are copied in the order of the source list, so a position in a box is also the position
// in lstconst; Choices passes on only that position. The first tab of an entry becomes a space.
void frmauto1::FillWindowConstituentLists() {
  const forms::ListBox& source = Forms().frmadd.lstconst;
  for (const auto& box : Combo1) {
    box->Clear();
    for (int e = 0; e < source.ListCount(); ++e) {
      std::string entry = source.List(e);
      if (const size_t tab = entry.find('\t'); tab != std::string::npos) entry[tab] = ' ';
      box->AddItem(entry);
    }
    box->SetListIndex(source.ListIndex());
  }
}

SetItemChoices frmauto1::Choices() const {
  SetItemChoices choices;
  for (int w = 1; w <= kPlotWindows; ++w) choices.constituentPosition[static_cast<size_t>(w)] = Combo1[static_cast<size_t>(w - 1)]->ListIndex();
  choices.files = Files();
  return choices;
}

std::vector<std::string> frmauto1::Files() const {
  std::vector<std::string> files;
  for (int e = 0; e < lstfiles.ListCount(); ++e) files.push_back(lstfiles.List(e));
  return files;
}

// Reads all the listed files anew and shows whatever message the reading gives. The grid is drawn
// without window marks; those come with ShowFieldDataSets.
void frmauto1::Rebuild(const SetOrder& order) {
  base::ShowMessage(ReadFieldDataSets(Files(), order));
  FillGrid(false);
}

void frmauto1::BuildFieldDataSets() { Rebuild(kFileSegmentTime); }
void frmauto1::BuildFieldDataSetsByTime() { Rebuild(kFileTimeSegment); }

void frmauto1::ShowFieldDataSets() {
  if (autoprofile.fieldDataSetCount == 0) return;
  FillGrid(true);
}

void frmauto1::FillGrid(bool marks) {
  grid.Clear();
  grid.SetCols(kGridColumns);
  const double wide = std::round(TextWidth("FILEFILE  ")), narrow = std::round(TextWidth("0000  "));
  double total = 50;
  for (int c = 0; c < kGridColumns; ++c) {
    const double width = c < kFirstWindowColumn ? wide : narrow;
    grid.SetColWidth(c, width);
    grid.SetColCentred(c);
    total += width;
  }
  grid.SetWidth(total);
  grid.AddItem("FILE\tLOC\tTIME\t1\t2\t3\t4\t5\t6");
  const int n = autoprofile.fieldDataSetCount;
  // With no sets only the heading row is left, and the grid's visibility stays as it was.
  if (n == 0) return;
  // Beyond the rows it shows, the grid takes a scroll bar.
  if (n > kVisibleSetRows) grid.SetWidth(total + 250);
  // Room for twelve sets and the heading, even when there are fewer sets.
  grid.SetHeight((kVisibleSetRows + 1) * grid.RowHeight() + 14 * forms::Screen::TwipsPerPixelY() + 50);
  const RunHeader& run = runs.runHeader[1];
  for (int i = 1; i <= n; ++i) {
    const FieldDataSet& set = autoprofile.fieldDataSets[static_cast<size_t>(i)];
    std::string row = std::to_string(set.file) + "\t" + SetLocationText(run, set) + "\t" + SetTimeText(set);
    if (marks) {
      for (int w = 1; w <= kPlotWindows; ++w) row += set.window == w ? std::string("\t") + kWindowMark : "\t";
    }
    grid.AddItem(row);
  }
  grid.SetFixedRows(1);
  grid.SetVisible(true);
}

// Rewrites all six window cells of the row, so an earlier mark goes away as the new one appears.
// Window 1 falls in column 3, window 6 in column 8.
void frmauto1::MarkRow(int r) {
  const int window = autoprofile.fieldDataSets[static_cast<size_t>(r)].window;
  for (int w = 1; w <= kPlotWindows; ++w) grid.SetTextMatrix(r, w + kFirstWindowColumn - 1, window == w ? kWindowMark : "");
  grid.SetCol(0);
}

// The chooser opens in the folder of the last listed file, failing that in the first item's
// folder, and failing that in the data folder.
void frmauto1::Command1_Click() {
  getfile& chooser = Forms().getfile;
  std::string folder;
  if (lstfiles.ListCount() > 0) {
    folder = base::FolderOf(lstfiles.List(lstfiles.ListCount() - 1));
  } else {
    folder = !portfolio.item[1].itemFolder.empty() ? portfolio.item[1].itemFolder : programSettings.dataFolder;
  }
  chooser.Prepare("Get Field Data File(s)", "*", folder);
  chooser.FillFileList();
  // The chooser is shared with Express, which uses its single-choice list. The multiple-choice
  // list is therefore swapped in for this call and swapped out again before the result is tested,
  // so a cancelled choice restores it too.
  chooser.lstfiles.SetVisible(false);
  chooser.Lstmulti.SetVisible(true);
  chooser.lblfiles.SetCaption("Files");
  chooser.ShowModal();
  chooser.lblfiles.SetCaption("");
  chooser.Lstmulti.SetVisible(false);
  chooser.lstfiles.SetVisible(true);
  if (fileDialog.fileDialogResult.empty()) return;
  for (int e = 0; e < chooser.Lstmulti.ListCount(); ++e) {
    if (!chooser.Lstmulti.Selected(e)) continue;
    const std::string path = base::WithTrailingSeparator(fileDialog.fileDialogFolder) + chooser.Lstmulti.List(e);
    bool listed = false;
    // Compares the full path exactly; a file already listed is not added twice.
    for (int k = 0; k < lstfiles.ListCount() && !listed; ++k) listed = lstfiles.List(k) == path;
    if (!listed) lstfiles.AddItem(path);
  }
  BuildFieldDataSets();
}

void frmauto1::cmddelete_Click() {
  if (lstfiles.ListCount() == 0 || lstfiles.ListIndex() < 0) return;
  lstfiles.RemoveItem(lstfiles.ListIndex());
  BuildFieldDataSets();
}

// The window number is part of each set, so the marks can be redrawn from the sets in their new
// order.
void frmauto1::Sort(const SetOrder& order) {
  if (autoprofile.fieldDataSetCount == 0) return;
  SortFieldDataSets(autoprofile, order);
  ShowFieldDataSets();
}

void frmauto1::cmdsort1_Click() { Sort(kFileTimeSegment); }
void frmauto1::cmdsort2_Click() { Sort(kFileSegmentTime); }
void frmauto1::cmdsort3_Click() { Sort(kTimeSegmentFile); }
void frmauto1::cmdsort4_Click() { Sort(kSegmentTimeFile); }

// A click in a window column toggles the set. Column 5 means window 3: a set already there is
// released, otherwise it moves there from wherever it was, provided window 3 still has room. A
// click on the file, location or time only redraws the row, and one on the headings does nothing.
void frmauto1::grid_Click() {
  const int r = grid.MouseRow(), c = grid.MouseCol();
  if (r < 1 || r > autoprofile.fieldDataSetCount) return;
  FieldDataSet& set = autoprofile.fieldDataSets[static_cast<size_t>(r)];
  if (c >= kFirstWindowColumn && c < kGridColumns) {
    const int w = c - kFirstWindowColumn + 1;
    if (set.window == w) {
      set.window = 0;
    } else if (SetsInWindow(autoprofile, w) < kMaxSetsPerWindow) {
      set.window = static_cast<int16_t>(w);
    } else {
      return;  // a window holds ten sets at most
    }
  }
  MarkRow(r);
}

void frmauto1::cmddone_Click() {
  bool assigned = false;
  for (int i = 1; i <= autoprofile.fieldDataSetCount && !assigned; ++i) assigned = autoprofile.fieldDataSets[static_cast<size_t>(i)].window != 0;
  if (!assigned) {
    Warn("No items were assigned to windows!");
    return;
  }
  if (CreatePortfolio(nullptr)) Hide();
}

// Both checks that can refuse, a missing constituent and the question about unsaved changes, come
// before ResetPortfolioForSets, because after it the old items are gone. A null command means the
// windows were assigned by hand.
bool frmauto1::CreatePortfolio(const ExpressCommand* express) {
  const SetItemChoices choices = Choices();
  if (const int w = WindowWithoutConstituent(choices); w != 0) {
    Warn("Window " + std::to_string(w) + " has no constituent chosen: choose one for its items.");
    return false;
  }
  frmadd& editor = Forms().frmadd;
  if (!editor.AskToSaveChanges()) return false;
  ResetPortfolioForSets();
  editor.ApplyDefaultPlacement();
  editor.SetCaption("New Portfolio");
  const bool separated = express != nullptr && *express != ExpressCommand::Overlaid;
  if (separated) ResetSeparatedWindows();
  for (int i = 1; i <= autoprofile.fieldDataSetCount; ++i) {
    if (autoprofile.fieldDataSets[static_cast<size_t>(i)].window == 0) continue;
    // A separated portfolio stops at kMaxItems without a message; the sets that remain get no
    // item.
    if (separated && portfolio.itemCount >= kMaxItems) break;
    AddProfileItemForSet(i, choices, express);
  }
  editor.RefreshItemList();
  return true;
}

// Does the dialog's work without showing it: one file, windows assigned by rule, and the
// constituent currently selected in the portfolio window for all six plots.
void frmauto1::Express(ExpressCommand command) {
  PrepareHidden();
  getfile& chooser = Forms().getfile;
  const std::string& runFolder = portfolio.item[1].itemFolder;
  chooser.Prepare("Get Field Data File", "*", !runFolder.empty() ? runFolder : programSettings.dataFolder);
  chooser.FillFileList();
  chooser.lblfiles.SetCaption("Files");
  chooser.ShowModal();
  chooser.lblfiles.SetCaption("");
  if (fileDialog.fileDialogResult.empty()) return;
  lstfiles.AddItem(fileDialog.fileDialogResult);
  // Stations per date groups by time, so the sets are read in time order within the file and later
  // assigned by time; the other two commands use the segment for both.
  const bool byTime = command == ExpressCommand::StationsPerDate;
  if (byTime) BuildFieldDataSetsByTime();
  else BuildFieldDataSets();
  if (autoprofile.fieldDataSetCount == 0) return;
  static constexpr int kOverlaidLimits[] = {4, 6, 8, 10};
  static constexpr int kSeparatedLimits[] = {15};
  const bool placed = command == ExpressCommand::Overlaid
                          ? AssignExpressWindows(autoprofile, SetKey::Segment, kOverlaidLimits)
                          : AssignExpressWindows(autoprofile, byTime ? SetKey::Time : SetKey::Segment, kSeparatedLimits);
  // Only a warning: the portfolio is still created from the sets that did get a window.
  if (!placed) Warn("Warning: There were more field data sets than could be automatically assigned to windows");
  ShowFieldDataSets();
  CreatePortfolio(&command);
}

}  // namespace vesk
