// The recorder installed from the build into a scratch home and removed again: "Reelsp2 -install",
// its desktop entries and service file, and UnReelsp2's two phases.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/InstallManifest.h"
#include "tests/uninstaller/app/InstallFixture.h"

namespace {

namespace fs = std::filesystem;

// Swaps the installed recorder for a shell script, so a test decides the answer without a display
// while UnReelsp2, the manifest and the entries stay those of a real installation.
class UninstallTest : public InstallTest {
 protected:
  // In place of the installed recorder's "-uninstall": the user's answer, as its exit code.
  void AnswerUninstall(int exitCode) {
    const std::string recorder = Prefix() + "/Reelsp2";
    fs::remove(recorder);
    // The script's own folder is the prefix, so "asked" lands one level up, in "opt with blank",
    // where the removal does not reach. It holds the arguments and the line end that echo adds.
    testkit::WriteFile(recorder, "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/../asked\"\nexit " +
                                     std::to_string(exitCode) + "\n");
    // Without the right to execute, the script could not run, and UnReelsp2 would end with 0 just
    // as if the user had declined.
    fs::permissions(recorder, fs::perms::owner_all);
  }
};

TEST_F(InstallTest, SilentInstallCopiesTheFilesAndWritesValidEntriesTheServiceAndTheManifest) {
  Install();
  for (const char* file : {"Reelsp2", "UnReelsp2", "help/Sound_Parameters.html", "16-22050d.wav", "reelsp2.svg"}) {
    EXPECT_TRUE(fs::is_regular_file(Prefix() + "/" + file)) << file;
  }
  const auto manifest = sys::ReadInstallManifest(Prefix());
  // Fatal, because the next check reads through the manifest.
  ASSERT_TRUE(manifest);
  // The manifest holds the resolved path, so the prefix is resolved too; a scratch folder reached
  // through a symbolic link would otherwise compare unequal.
  EXPECT_EQ(manifest->folder, fs::canonical(Prefix()).string());
  EXPECT_TRUE(sys::IsRecordedInstallFolder(Prefix()));
  for (const char* entry : {"reelsp2.desktop", "reelsp2-help.desktop", "unreelsp2.desktop"}) {
    const std::string path = Entries() + "/" + entry;
    ASSERT_TRUE(fs::exists(path)) << entry;
    // The validator is an outside tool; where it is missing, the entry is checked for existence
    // only.
    if (testkit::HaveProgram("desktop-file-validate")) {
      const testkit::ProgramRun check = testkit::Run({"desktop-file-validate", path});
      EXPECT_EQ(check.exitCode, 0) << entry << ": " << check.out << check.err;
      EXPECT_EQ(check.out.find("error"), std::string::npos) << check.out;
    }
  }
  // The prefix contains blanks ("opt with blank"), so the command must stand in quotes; unquoted,
  // it would break off after "opt".
  EXPECT_NE(testkit::ReadFile(Entries() + "/reelsp2.desktop").find("Exec=\"" + Prefix() + "/Reelsp2\""),
            std::string::npos);
  EXPECT_NE(testkit::ReadFile(ServiceFile()).find(Prefix() + "/Reelsp2"), std::string::npos);
  // The installed recorder starts from its entry's command and answers a second start.
  const testkit::ProgramRun status = Run(Prefix() + "/Reelsp2", {"-getstat"});
  EXPECT_EQ(status.exitCode, 0) << status.err;
}

TEST_F(InstallTest, ADashArgumentInstallsIntoTheDefaultFolderAndTheTargetItselfCopiesNothing) {
  ASSERT_EQ(Run(REELSP2_PROGRAM, {"-install", "-s"}).exitCode, 0);
  const std::string standard = m_home.File(".local/opt/Reelsp2");
  ASSERT_TRUE(fs::is_regular_file(standard + "/Reelsp2"));
  const auto before = fs::last_write_time(standard + "/Reelsp2");
  testkit::WriteFile(standard + "/mine.txt", "user's");
  // The installed copy is run with its own folder as the target, so source and target are the same
  // file; the unchanged write time shows it was left alone.
  ASSERT_EQ(Run(standard + "/Reelsp2", {"-install", standard}).exitCode, 0);
  EXPECT_EQ(fs::last_write_time(standard + "/Reelsp2"), before) << "nothing copied over itself";
  EXPECT_TRUE(sys::IsRecordedInstallFolder(standard));
}

TEST_F(InstallTest, AFailedEssentialCopyEndsWith1AndRegistersNothing) {
  // A distribution without its help pages.
  const std::string source = m_home.File("dist");
  fs::create_directories(source);
  fs::copy_file(REELSP2_PROGRAM, source + "/Reelsp2");
  const testkit::ProgramRun run = Run(source + "/Reelsp2", {"-install", Prefix()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("could not be copied"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(Entries() + "/reelsp2.desktop"));
  EXPECT_FALSE(fs::exists(ServiceFile()));
  // A half-copied folder must not count as an installation, since this check is what lets the
  // uninstaller delete there.
  EXPECT_FALSE(sys::IsRecordedInstallFolder(Prefix()));
}

TEST_F(InstallTest, AnUnwritableTargetFailsWithExit1AndRegistersNothing) {
  const std::string locked = m_home.File("locked");
  fs::create_directories(locked);
  // The folder can be read and entered, but nothing can be created in it.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  // Root, for one, may write whatever the mode says, and the installation would then not fail as
  // this test needs.
  if (::access(locked.c_str(), W_OK) == 0) GTEST_SKIP() << "run with rights that ignore the folder's mode";
  const testkit::ProgramRun run = Run(REELSP2_PROGRAM, {"-install", locked + "/Reelsp2"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_FALSE(fs::exists(Entries() + "/reelsp2.desktop"));
  EXPECT_FALSE(fs::exists(ServiceFile()));
  fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(UninstallTest, UninstallerRemovesTheListedFilesKeepsTheUsersOwnAndLeavesNoCopy) {
  Install();
  testkit::WriteFile(Prefix() + "/mine.txt", "user's");
  fs::permissions(Prefix() + "/16-22050d.wav", fs::perms::owner_read);
  AnswerUninstall(0);
  // Both phases run within this call: the first gets 0 from the script, copies itself to TMPDIR
  // and replaces itself with that copy by execv. The process stays the same, so the exit code is
  // the second phase's.
  const testkit::ProgramRun run = Run(Prefix() + "/UnReelsp2", {});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The path goes through the prefix, so it resolves only while that folder exists; mine.txt keeps
  // it there.
  EXPECT_EQ(testkit::ReadFile(Prefix() + "/../asked"), "-uninstall\n");
  EXPECT_FALSE(fs::exists(Prefix() + "/UnReelsp2"));
  EXPECT_FALSE(fs::exists(Prefix() + "/16-22050d.wav")) << "read-only, and gone";
  // Its pages go by the list; the folder goes afterwards because it is then empty.
  EXPECT_FALSE(fs::exists(Prefix() + "/help"));
  EXPECT_FALSE(fs::exists(Prefix() + "/" + sys::kInstallManifestName));
  EXPECT_FALSE(fs::exists(ServiceFile()));
  EXPECT_TRUE(fs::exists(Prefix() + "/mine.txt")) << "the user's file, and so the folder, stay";
  // Command sets TMPDIR to this folder, so the "uni" copy was made here and has removed its own
  // file.
  EXPECT_TRUE(fs::is_empty(Temp())) << "no temporary copy left";
}

TEST_F(UninstallTest, DeclinedUninstallDeletesNothing) {
  Install();
  AnswerUninstall(1);
  // Declining is no failure: the recorder's 1 stops the first phase before it makes a copy, and
  // the uninstaller itself ends with 0.
  EXPECT_EQ(Run(Prefix() + "/UnReelsp2", {}).exitCode, 0);
  EXPECT_TRUE(fs::exists(Prefix() + "/UnReelsp2"));
  EXPECT_TRUE(fs::exists(Prefix() + "/help/Sound_Parameters.html"));
  EXPECT_TRUE(fs::exists(ServiceFile()));
}

// Offscreen nobody sees the question: it is answered No, and the uninstaller goes no further.
TEST_F(InstallTest, AnUninstallNobodyCanBeAskedAboutRemovesNothing) {
  Install();
  const testkit::ProgramRun recorder = Run(Prefix() + "/Reelsp2", {"-uninstall"});
  // This 1 is the "No" that UnReelsp2 reads when it starts the recorder itself, as it does further
  // down.
  EXPECT_EQ(recorder.exitCode, 1);
  EXPECT_NE(recorder.err.find("Remove Reelspan 2 and all of its settings from this computer?"), std::string::npos)
      << recorder.err;
  EXPECT_NE(recorder.err.find("taken as No"), std::string::npos) << recorder.err;
  EXPECT_TRUE(Installed());
  EXPECT_EQ(Run(Prefix() + "/UnReelsp2", {}).exitCode, 0);
  EXPECT_TRUE(Installed());
}

TEST_F(InstallTest, WhereNoInstallationIsListedTheUninstallerSaysSoAndAsksNothing) {
  Install();
  // The build's own uninstaller, beside the build's recorder, in a folder nothing was installed in.
  const testkit::ProgramRun run = Run(UNREELSP2_PROGRAM, {});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("Nothing was deleted: " + fs::path(UNREELSP2_PROGRAM).parent_path().string()),
            std::string::npos)
      << run.err;
  // The recorder prints its question to the error output when offscreen, so its absence shows the
  // folder check came before the recorder was started.
  EXPECT_EQ(run.err.find("Remove Reelspan 2"), std::string::npos) << "nothing asked: " << run.err;
  EXPECT_TRUE(Installed()) << "the installation elsewhere keeps its menu entries";
  EXPECT_TRUE(fs::exists(UNREELSP2_PROGRAM));
}

TEST_F(InstallTest, DelselfOnAFolderThatIsNotTheInstallationDeletesNothing) {
  Install();
  // A folder with the installation's file names but not its list, and one with a list copied
  // from elsewhere.
  const std::string other = m_home.File("other");
  fs::create_directories(other);
  testkit::WriteFile(other + "/Reelsp2", "keep");
  testkit::WriteFile(other + "/UnReelsp2", "keep");
  // Calling -delself directly skips the first phase and its checks, so the refusal has to come
  // from DeleteInstallation.
  const testkit::ProgramRun refused = Run(UNREELSP2_PROGRAM, {"-delself", other + "/UnReelsp2"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("Nothing was deleted"), std::string::npos) << refused.err;
  // The copied list still names the prefix as its folder, so it does not make this folder an
  // installation.
  fs::copy_file(Prefix() + "/" + sys::kInstallManifestName, other + "/" + sys::kInstallManifestName);
  EXPECT_EQ(Run(UNREELSP2_PROGRAM, {"-delself", other + "/UnReelsp2"}).exitCode, 1);
  EXPECT_TRUE(fs::exists(other + "/Reelsp2"));
  EXPECT_TRUE(fs::exists(other + "/UnReelsp2"));
  EXPECT_TRUE(fs::exists(ServiceFile()));
  // The second phase tries to remove its own file before it looks at the folder, but only if that
  // file lies in the temporary folder and its name starts with "uni"; "UnReelsp2" in the build
  // folder meets neither condition.
  EXPECT_TRUE(fs::exists(UNREELSP2_PROGRAM)) << "the build's own program is no temporary copy";
}

TEST_F(InstallTest, UnregsvrRemovesOnlyTheServiceFile) {
  Install();
  // This argument is handled before the first phase, so no question is asked and no list is
  // needed.
  EXPECT_EQ(Run(Prefix() + "/UnReelsp2", {"-unregsvr"}).exitCode, 0);
  EXPECT_FALSE(fs::exists(ServiceFile()));
  EXPECT_TRUE(fs::exists(Prefix() + "/Reelsp2"));
  EXPECT_TRUE(fs::exists(Entries() + "/reelsp2.desktop"));
}

}  // namespace
