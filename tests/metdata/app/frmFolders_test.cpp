/*
 * Drives the folder window and the browse window behind it through their controls, and checks what
 * reaches the folder files, the main window's state and the message boxes. A folder passes through
 * three places: the browse window's OK puts it into a text box, the folder window's OK takes the
 * boxes into the files and the state, and the next start reads the files back. The fixture loads a
 * research main window first, because both other windows are opened from it and centred on it.
 */
#include "metdata/app/frmFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "metdata/app/frmMain.h"
#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"
#include "platform/forms/Application.h"
#include "ProgramFolder.h"

namespace wendlor {
namespace {

// Twips: the window system gives a frame its size in whole pixels once shown, a few either way.
constexpr int kCentreTolerance = 120;

class frmFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(window.Form_Load(folders.ControlFile())); }
  // Paths... of the main window: the folder window as it opens.
  frmFolders& Open() {
    // The main window makes a new folder window for a later opening, so a reference kept from an
    // earlier call does not show what the later one holds.
    window.mnuFolders->Choose();
    EXPECT_TRUE(window.folderWindow->form.Visible());
    return *window.folderWindow;
  }
  std::string FileBytes(const char* name) const {
    auto bytes = base::ReadBytes(folders.program.File(name));
    // A missing file gives "(none)", which keeps it apart from a file that holds one empty line
    // and reads as "\r\n".
    return bytes ? bytes.value() : std::string("(none)");
  }

  // The session comes before the window's widgets.
  struct Session {
    // Members are built in the order of their declaration, so the application exists before
    // frmMain makes its first control. They go in reverse order, so the window is gone before the
    // program folder it was given.
    Session() { forms::EnsureApplication(); }
  } session;
  base::ScriptedPrompter prompter;
  ProgramFolder folders;
  frmMain window{Edition::Research, folders.program.Path()};
};

TEST_F(frmFoldersTest, WithoutFolderFilesOkWritesThreeEmptyLines) {
  frmFolders& dialog = Open();
  EXPECT_EQ(dialog.form.Caption(), "Specify Folders for Met Data Source Files");
  for (forms::TextBox* box : {&dialog.txtNOAAFolder, &dialog.txtNCDCFolder, &dialog.txtISHDFolder})
    EXPECT_EQ(box->Text(), "");
  dialog.cmdOK.Press();
  EXPECT_FALSE(dialog.form.Visible());
  for (const char* name : {"folder.ISWO.txt", "folder.NCDC.txt", "folder.ISHD.txt"}) EXPECT_EQ(FileBytes(name), "\r\n");
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(frmFoldersTest, OkKeepsTrailingBlanksWhichTheNextStartTrims) {
  frmFolders& dialog = Open();
  dialog.txtNOAAFolder.SetText("/data/iswo cds  ");
  dialog.txtISHDFolder.SetText("/data/ishd");
  dialog.cmdOK.Press();
  EXPECT_EQ(window.state.iswoFolder, "/data/iswo cds  ");
  EXPECT_EQ(window.state.ishdFolder, "/data/ishd");
  EXPECT_EQ(FileBytes("folder.ISWO.txt"), "/data/iswo cds  \r\n");

  // A second main window on the same program folder stands for the next start of the program: it
  // knows the folders only through the files just written.
  frmMain next(Edition::Research, folders.program.Path());
  ASSERT_TRUE(next.Form_Load(folders.ControlFile()));
  EXPECT_EQ(next.state.iswoFolder, "/data/iswo cds");
  EXPECT_EQ(next.state.ishdFolder, "/data/ishd");
  EXPECT_EQ(next.state.ncdcFolder, "");

  // Opened again, the window shows each file's line as it stands.
  frmFolders& again = Open();
  EXPECT_NE(&again, &dialog);
  EXPECT_EQ(again.txtNOAAFolder.Text(), "/data/iswo cds  ");
}

TEST_F(frmFoldersTest, CancelWritesNothingAndKeepsWhatTheFilesSaid) {
  folders.program.Write("folder.NCDC.txt", {"/data/ncdc"});
  // The state is made to differ from the file, so that the check after Cancel can tell a value
  // taken from the file from one merely left alone.
  window.state.ncdcFolder = "changed since start";
  frmFolders& dialog = Open();
  EXPECT_EQ(dialog.txtNCDCFolder.Text(), "/data/ncdc");
  dialog.txtNCDCFolder.SetText("/elsewhere");
  dialog.txtNOAAFolder.SetText("/typed");
  dialog.cmdCancel.Press();
  EXPECT_FALSE(dialog.form.Visible());
  EXPECT_EQ(window.state.ncdcFolder, "/data/ncdc");
  EXPECT_EQ(window.state.iswoFolder, "");
  EXPECT_EQ(FileBytes("folder.NCDC.txt"), "/data/ncdc\r\n");
  EXPECT_EQ(FileBytes("folder.ISWO.txt"), "(none)");
}

TEST_F(frmFoldersTest, BrowsingTakesTheOpenedFolderAndCancelChangesNothing) {
  TempFolder disks;
  std::filesystem::create_directories(disks.File("cd1"));
  std::filesystem::create_directories(disks.File("cd2"));
  folders.program.Write("folder.ISWO.txt", {disks.Path()});
  frmFolders& dialog = Open();
  // The browse window starts from the stored folder, not from this text: its list and label show
  // disks.Path() below.
  dialog.txtNOAAFolder.SetText("/typed but not stored");
  dialog.cmdBrowseNOAA.Press();
  frmBrowseFolder& browse = *dialog.browseWindow;
  EXPECT_TRUE(browse.form.Visible());
  // Both windows come up over the middle of the main window.
  for (const forms::Form* opened : {&dialog.form, &browse.form}) {
    EXPECT_NEAR(opened->Left() + opened->Width() / 2.0, window.form.Left() + window.form.Width() / 2.0, kCentreTolerance);
    EXPECT_NEAR(opened->Top() + opened->Height() / 2.0, window.form.Top() + window.form.Height() / 2.0, kCentreTolerance);
  }
  EXPECT_EQ(browse.form.Caption(), "Select NOAA CDs folder...");
  EXPECT_EQ(window.state.browseFolderTarget, "NOAA");
  EXPECT_EQ(browse.dirCDs.Path(), disks.Path());
  EXPECT_EQ(browse.lblFolder.Caption(), disks.Path());

  // The last entry is taken as cd2, and the next line makes sure of it before the index is used.
  const int cd2 = browse.dirCDs.ListCount() - 1;
  ASSERT_EQ(browse.dirCDs.List(cd2), disks.File("cd2"));
  browse.dirCDs.UserSelected(cd2);  // highlighted only
  EXPECT_EQ(browse.lblFolder.Caption(), disks.Path());
  browse.dirCDs.UserOpened(cd2);
  EXPECT_EQ(browse.lblFolder.Caption(), disks.File("cd2"));
  browse.cmdCancel.Press();
  EXPECT_FALSE(browse.form.Visible());
  EXPECT_EQ(dialog.txtNOAAFolder.Text(), "/typed but not stored");

  dialog.cmdBrowseNOAA.Press();
  frmBrowseFolder& again = *dialog.browseWindow;
  again.dirCDs.UserOpened(again.dirCDs.ListCount() - 1);
  again.cmdOK.Press();
  EXPECT_FALSE(again.form.Visible());
  EXPECT_EQ(dialog.txtNOAAFolder.Text(), disks.File("cd2"));
  EXPECT_EQ(window.state.iswoFolder, disks.Path()) << "the value changes only with the folder window's OK";
}

TEST_F(frmFoldersTest, AStoredFolderThatIsNoFolderLeavesTheListWhereItWas) {
  folders.program.Write("folder.ISHD.txt", {"/no/such/ishd folder"});
  frmFolders& dialog = Open();
  dialog.cmdBrowseISHD.Press();
  frmBrowseFolder& browse = *dialog.browseWindow;
  EXPECT_EQ(browse.form.Caption(), "Select ISHD selected-stations folder...");
  EXPECT_EQ(browse.dirCDs.Path(), "/");
  EXPECT_EQ(browse.lblFolder.Caption(), "/no/such/ishd folder");
  // OK hands over the label's text and not the list's path: the list stands at "/" while the box
  // receives the stored folder.
  browse.cmdOK.Press();
  EXPECT_EQ(dialog.txtISHDFolder.Text(), "/no/such/ishd folder");

  // A target that no browse button sets.
  dialog.cmdBrowseNCDC.Press();
  window.state.browseFolderTarget = "other";
  dialog.browseWindow->cmdOK.Press();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "Not sure who called BrowseFolder routine!");
  EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation);
}

TEST_F(frmFoldersTest, AProgramFolderThatCannotBeWrittenIsReportedAndTheFoldersStayInForce) {
  // The folder goes only after SetUp has loaded the window, since Form_Load needs the catalogues
  // in it.
  std::filesystem::remove_all(folders.program.Path());
  frmFolders& dialog = Open();
  dialog.txtISHDFolder.SetText("/data/ishd");
  dialog.cmdOK.Press();
  ASSERT_EQ(prompter.messages.size(), 1u);
  // rfind with position 0 can match at the start only, so a result of 0 means that the message
  // begins with this text, whatever reason follows.
  EXPECT_EQ(prompter.messages[0].prompt.rfind("The folder could not be saved in " + folders.program.File("folder.ISWO.txt"), 0),
            0u);
  EXPECT_FALSE(dialog.form.Visible());
  EXPECT_EQ(window.state.ishdFolder, "/data/ishd");
}

}  // namespace
}  // namespace wendlor
