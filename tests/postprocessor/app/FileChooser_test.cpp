// The program's own file chooser: its four modes, its listing and its answer.
#include <filesystem>
#include <fstream>

#include "postprocessor/state.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

// The extension test ignores case, so LAKE.FOL keeps its spelling and gets no second ending. A
// slash is put between folder and name only when the folder does not end in one.
TEST(NamedFilePath, AddsTheExtensionWhenTheTypedNameLacksIt) {
  struct Case {
    const char *folder, *typed, *path;
  } cases[] = {
      {"/runs", "lake", "/runs/lake.fol"},
      {"/runs/", "lake.fol", "/runs/lake.fol"},
      {"/runs", "LAKE.FOL", "/runs/LAKE.FOL"},
      // The folder's own name does not count: only the typed name is looked at.
      {"/data/my.fol/", "lake", "/data/my.fol/lake.fol"},
  };
  for (const Case& c : cases) EXPECT_EQ(vesk::NamedFilePath(c.folder, c.typed, "fol"), c.path) << c.typed;
}

class Chooser : public AppTest {
 protected:
  // The base set-up and Start come first. A failed ASSERT here returns before the folder is
  // filled, and gtest then skips the test body.
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(Start());
    folder = scratch->File("portfolios");
    std::filesystem::create_directories(folder + "/sub");
    // Two plain matches, a name that ends in the letters without a dot, another extension and a
    // hidden file. The subfolder stays empty.
    for (const char* name : {"b.fol", "A.fol", "tofol", "notes.txt", ".hidden.fol"}) std::ofstream(folder + "/" + name) << "x";
  }
  vesk::getfile& Form() { return forms->getfile; }
  // Fills the form without showing it, so the tests work its controls directly.
  void Open(const std::string& extension) {
    Form().Prepare("Open Portfolio File", extension, folder);
    Form().FillFileList();
  }
  std::string folder;
};

TEST_F(Chooser, ListsTheFilesEndingInTheExtensionSortedWithoutHiddenOnes) {
  Open("fol");
  ASSERT_EQ(Form().lstfiles.ListCount(), 3);
  EXPECT_EQ(Form().lstfiles.List(0), "A.fol");
  EXPECT_EQ(Form().lstfiles.List(1), "b.fol");
  EXPECT_EQ(Form().lstfiles.List(2), "tofol") << "no dot is put before the extension";
  EXPECT_EQ(Form().Lstmulti.ListCount(), 3);
  Open("*");
  // The star lists notes.txt as well. The hidden file and the subfolder stay out.
  EXPECT_EQ(Form().lstfiles.ListCount(), 4);
  EXPECT_EQ(vesk::programFlags.ignoreEvents, 0);
}

TEST_F(Chooser, AWideNameWidensListsAndFormUntilTheNextFill) {
  const std::string wide(80, 'w');
  std::ofstream(folder + "/" + wide + ".fol") << "x";
  Open("fol");
  EXPECT_GT(Form().lstfiles.Width(), 3135);
  EXPECT_DOUBLE_EQ(Form().Lstmulti.Width(), Form().lstfiles.Width());
  // The form grows by as much as the list does, to within one unit.
  EXPECT_NEAR(Form().Width() - 7175, Form().lstfiles.Width() - 3135, 1.0);
  std::filesystem::remove(folder + "/" + wide + ".fol");
  // Filling again without Prepare is enough to bring the widths back, so the reset belongs to
  // FillFileList itself.
  Form().FillFileList();
  EXPECT_DOUBLE_EQ(Form().lstfiles.Width(), 3135);
  EXPECT_EQ(Form().Width(), 7175);
}

TEST_F(Chooser, PickModeAnswersTheSelectedEntryOrNothing) {
  Open("fol");
  Form().Command2.Press();
  EXPECT_EQ(vesk::fileDialog.fileDialogResult, "");
  Form().lstfiles.SetListIndex(1);
  EXPECT_EQ(Form().txtname.Text(), "b.fol") << "a click copies the entry into the name box";
  Form().Command2.Press();
  EXPECT_EQ(vesk::fileDialog.fileDialogResult, folder + "/b.fol");
  // Emptied so that the next check can only pass on an answer the double click gave by itself,
  // without Command2.
  vesk::fileDialog.fileDialogResult.clear();
  Form().lstfiles.DoubleClick(0);
  EXPECT_EQ(vesk::fileDialog.fileDialogResult, folder + "/A.fol");
  Form().Command1.Press();
  EXPECT_EQ(vesk::fileDialog.fileDialogResult, "") << "Cancel";
}

TEST_F(Chooser, NameModeAddsTheExtensionAndAnEmptyNameIsCancel) {
  Open("fol");
  // The mode follows from which controls are visible: with the name box shown, Command2 answers
  // from its text instead of the list's selection.
  Form().txtname.SetVisible(true);
  Form().txtname.SetText("");
  Form().Command2.Press();
  EXPECT_EQ(vesk::fileDialog.fileDialogResult, "");
  Form().txtname.Type("lake");
  Form().txtname.PressKey(13);  // Enter is OK
  EXPECT_EQ(vesk::fileDialog.fileDialogResult, folder + "/lake.fol");
  EXPECT_EQ(Form().txtname.Text(), "lake") << "the Enter key is swallowed";
}

// The answer here is only a marker and holds no path. Which entries were chosen, here 0 and 2, has
// to be read from Lstmulti.
TEST_F(Chooser, MultiSelectModeAnswersXXXWhenAnEntryIsSelected) {
  Open("fol");
  Form().lstfiles.SetVisible(false);
  Form().Lstmulti.SetVisible(true);
  Form().Command2.Press();
  EXPECT_EQ(vesk::fileDialog.fileDialogResult, "");
  Form().Lstmulti.SetSelected(0, true);
  Form().Lstmulti.SetSelected(2, true);
  Form().Command2.Press();
  EXPECT_EQ(vesk::fileDialog.fileDialogResult, "XXX");
}

TEST_F(Chooser, ExtraListAnswersItsEntryAndMarksTheHydrograph) {
  // The current window decides whose hydrographType Command3 sets: 1 when no entry of List1 is
  // selected, 2 when one is. The entry is answered as it stands, with no folder before it.
  vesk::programFlags.currentWindow = 4;
  Form().List1.AddItem("flows.npt");
  Form().Command3.Press();
  EXPECT_EQ(vesk::fileDialog.fileDialogResult, "");
  EXPECT_EQ(vesk::portfolio.window[4].hydrographType, 1);
  Form().List1.SetListIndex(0);
  Form().Command3.Press();
  EXPECT_EQ(vesk::fileDialog.fileDialogResult, "flows.npt");
  EXPECT_EQ(vesk::portfolio.window[4].hydrographType, 2);
}

TEST_F(Chooser, OpeningAnotherFolderListsItAndClearsTheName) {
  Open("fol");
  Form().txtname.SetText("typed");
  // Setting the path is enough to refill the list. The new folder is empty, so a count of 0 shows
  // that no entry of the old one is left.
  Form().dirbox1.SetPath(folder + "/sub");
  EXPECT_EQ(vesk::fileDialog.fileDialogFolder, folder + "/sub");
  EXPECT_EQ(Form().lstfiles.ListCount(), 0);
  EXPECT_EQ(Form().txtname.Text(), "");
}

}  // namespace
}  // namespace vesktest
