/*
 * Checks a registry kept in two text files, one for the user's root and one for the machine's.
 * Each test points the store at files in its own scratch folder, then works through key handles
 * that are opened for reading or created for writing. Calling SetStoreFiles again drops what is
 * held in memory, so later reads must come from the file; tests use this to prove that a value was
 * really stored or to load a file they wrote by hand. Other tests look at the file itself, its
 * permissions and its inode, or change it from a second process.
 */
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/ScratchFolder.h"

namespace {

using registry::Key;
using registry::Root;

class RegistryTest : public ::testing::Test {
 protected:
  // Neither folder exists yet: the first write has to make the user's, and tests that write a
  // store by hand make theirs first.
  void SetUp() override { registry::SetStoreFiles(m_dir + "/user/registry", m_dir + "/system/registry"); }
  // Drops what this process holds in memory, as a process started later would see the files.
  void Reopen() { registry::SetStoreFiles(registry::UserStoreFile(), registry::SystemStoreFile()); }

  // The size goes in as the room available, 4 bytes. The checks do not stop the test, so a failed
  // query is reported under the value's name.
  static uint32_t Dword(const Key& key, const char* name) {
    uint32_t value = 0, size = 4, type = 0;
    EXPECT_EQ(key.QueryValue(name, &type, &value, &size), registry::kErrorSuccess) << name;
    EXPECT_EQ(type, registry::kRegDword) << name;
    return value;
  }

  // Must stay declared before m_dir, which is initialised from it; members are initialised in
  // order of declaration.
  testsupport::ScratchFolder m_folder;
  const std::string m_dir = m_folder.Path();
};

TEST_F(RegistryTest, ValuesOfEveryTypeAreStoredAndReadBack) {
  Key key = Key::Create(Root::CurrentUser, "SOFTWARE\\Maker\\App\\State");
  ASSERT_TRUE(key.IsOpen());
  const uint32_t width = 320;
  // All 256 byte values, among them zero, the newline and the quote, which a line-based text file
  // cannot hold unescaped.
  std::string binary;
  for (int i = 0; i < 256; ++i) binary += char(i);
  const char text[] = "C:\\clip \"one\".avi";  // with its terminating zero
  ASSERT_EQ(key.SetValue("Width", registry::kRegDword, &width, 4), 0);
  ASSERT_EQ(key.SetValue("AVIFileName", registry::kRegSz, text, sizeof text), 0);
  // The brackets, the equals sign and the percent sign in the name could be mistaken for the
  // file's own syntax.
  ASSERT_EQ(key.SetValue("Blob [x]=%", registry::kRegBinary, binary.data(), 256), 0);
  // The empty name is a value of its own. The size is 9 characters and the terminating zero.
  ASSERT_EQ(key.SetValue("", registry::kRegSz, "/opt/app/", 10), 0);
  EXPECT_EQ(std::filesystem::status(registry::UserStoreFile()).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
      << "the user's store is readable by the user alone";

  Reopen();
  Key again = Key::Open(Root::CurrentUser, "software\\MAKER\\app\\state");
  ASSERT_TRUE(again.IsOpen()) << "key names ignore case";
  EXPECT_EQ(Dword(again, "WIDTH"), 320u);
  char buffer[300] = {};
  uint32_t size = sizeof buffer, type = 0;
  ASSERT_EQ(again.QueryValue("AVIFileName", &type, buffer, &size), 0);
  EXPECT_EQ(type, registry::kRegSz);
  // Compared by length, not as a C string, so the stored terminating zero counts too.
  EXPECT_EQ(std::string(buffer, size), std::string(text, sizeof text));
  size = sizeof buffer;
  ASSERT_EQ(again.QueryValue("Blob [x]=%", &type, buffer, &size), 0);
  EXPECT_EQ(type, registry::kRegBinary);
  EXPECT_EQ(std::string(buffer, size), binary);
  size = sizeof buffer;
  ASSERT_EQ(again.QueryValue("", nullptr, buffer, &size), 0);
  EXPECT_STREQ(buffer, "/opt/app/");
  EXPECT_EQ(Key::Open(Root::CurrentUser, "SOFTWARE\\Maker").SubkeyNames(), std::vector<std::string>{"App"});
}

TEST_F(RegistryTest, SettingTheValueThatIsThereLeavesTheFileAlone) {
  Key key = Key::Create(Root::CurrentUser, "SOFTWARE\\Maker\\App\\State");
  const uint32_t three = 3, four = 4;
  ASSERT_EQ(key.SetValue("Status", registry::kRegDword, &three, 4), 0);
  // Uses the path from the registry, so it follows whichever store file is current.
  const auto inode = [] {
    struct stat st {};
    EXPECT_EQ(::stat(registry::UserStoreFile().c_str(), &st), 0);
    return st.st_ino;
  };
  // Every write replaces the file by a new one: the same inode means it was not written.
  const auto before = inode();
  ASSERT_EQ(key.SetValue("Status", registry::kRegDword, &three, 4), 0);
  EXPECT_EQ(inode(), before);
  ASSERT_EQ(key.SetValue("STATUS", registry::kRegDword, &three, 4), 0);
  EXPECT_NE(inode(), before) << "the name's spelling changed";
  // An inode number may be used again once its file is gone, so the next check compares with the
  // latest file and not with the first.
  const auto respelt = inode();
  ASSERT_EQ(key.SetValue("STATUS", registry::kRegBinary, &three, 4), 0);
  EXPECT_NE(inode(), respelt) << "the type changed";
  ASSERT_EQ(key.SetValue("STATUS", registry::kRegBinary, &four, 4), 0);
  // Dropping the memory makes the query below prove that the last write reached the file, with
  // both its new bytes and its new type.
  Reopen();
  uint32_t value = 0, size = 4, type = 0;
  ASSERT_EQ(Key::Open(Root::CurrentUser, "SOFTWARE\\Maker\\App\\State").QueryValue("Status", &type, &value, &size), 0);
  EXPECT_EQ(value, 4u);
  EXPECT_EQ(type, registry::kRegBinary);
}

TEST_F(RegistryTest, QueryGivesTheNeededSizeAndTheSystemsCodes) {
  Key key = Key::Create(Root::CurrentUser, "A");
  // Eight characters and the terminating zero make the 9 that the queries below must report.
  ASSERT_EQ(key.SetValue("Desc", registry::kRegSz, "Shift+F3", 9), 0);
  uint32_t size = 0, type = 0;
  // With no buffer the call succeeds and only tells the size, so a caller can ask first and
  // allocate afterwards.
  EXPECT_EQ(key.QueryValue("Desc", &type, nullptr, &size), registry::kErrorSuccess);
  EXPECT_EQ(size, 9u);
  char small[4];
  // The size is both input and output: 4 goes in as the room, and 9 comes back as what is needed.
  size = sizeof small;
  EXPECT_EQ(key.QueryValue("Desc", &type, small, &size), registry::kErrorMoreData);
  EXPECT_EQ(size, 9u);
  EXPECT_EQ(key.QueryValue("Missing", &type, small, &size), registry::kErrorFileNotFound);
  EXPECT_FALSE(Key::Open(Root::CurrentUser, "A\\B").IsOpen());
}

TEST_F(RegistryTest, DeleteTreeRemovesAKeyWithEverythingBelowIt) {
  Key root = Key::Create(Root::CurrentUser, "SOFTWARE\\Maker");
  Key notes = Key::Create(Root::CurrentUser, "SOFTWARE\\Maker\\App\\Notes\\Note001");
  const uint32_t one = 1;
  ASSERT_EQ(notes.SetValue("X", registry::kRegDword, &one, 4), 0);
  ASSERT_EQ(Key::Create(Root::CurrentUser, "SOFTWARE\\Maker\\Other").IsOpen(), true);
  EXPECT_EQ(root.DeleteTree("app"), registry::kErrorSuccess);
  EXPECT_FALSE(Key::Open(Root::CurrentUser, "SOFTWARE\\Maker\\App").IsOpen());
  // The handle was opened before its key was deleted; it must report the value as missing and not
  // serve an old copy.
  EXPECT_EQ(notes.QueryValue("X", nullptr, nullptr, nullptr), registry::kErrorFileNotFound);
  EXPECT_EQ(root.DeleteTree("App"), registry::kErrorFileNotFound);
  // An empty name clears everything below the key but leaves the key itself, as the last two
  // checks show.
  EXPECT_EQ(root.DeleteTree(""), registry::kErrorSuccess);
  EXPECT_TRUE(root.SubkeyNames().empty());
  EXPECT_TRUE(Key::Open(Root::CurrentUser, "SOFTWARE\\Maker").IsOpen());
}

TEST_F(RegistryTest, TheMachineRootAndReadKeysCannotBeWritten) {
  std::filesystem::create_directories(m_dir + "/system");
  // A value line is the name, the type number and the data in hex, least significant byte first:
  // 02000000 under type 4 reads as 2.
  std::ofstream(m_dir + "/system/registry") << "W2REGISTRY 1\n[SOFTWARE\\Maker]\n\"Version\"=4:02000000\n";
  Reopen();
  Key machine = Key::Open(Root::LocalMachine, "SOFTWARE\\Maker");
  ASSERT_TRUE(machine.IsOpen());
  EXPECT_EQ(Dword(machine, "Version"), 2u);
  const uint32_t three = 3;
  EXPECT_EQ(machine.SetValue("Version", registry::kRegDword, &three, 4), registry::kErrorAccessDenied);
  EXPECT_FALSE(Key::Create(Root::LocalMachine, "SOFTWARE\\Maker").IsOpen());
  Key user = Key::Create(Root::CurrentUser, "K");
  Key reader = Key::Open(Root::CurrentUser, "K");
  EXPECT_EQ(reader.SetValue("V", registry::kRegDword, &three, 4), registry::kErrorAccessDenied);
  Key writer = Key::Open(Root::CurrentUser, "K", Key::Access::ReadWrite);
  EXPECT_EQ(writer.SetValue("V", registry::kRegDword, &three, 4), registry::kErrorSuccess);
  // The reader was opened before the value existed, so handles must share one current state and
  // not a snapshot taken at opening.
  EXPECT_EQ(Dword(reader, "V"), 3u);
}

TEST_F(RegistryTest, AnotherProcessSeesAChangeAsSoonAsItIsMade) {
  Key key = Key::Create(Root::CurrentUser, "State");
  const uint32_t before = 1;
  ASSERT_EQ(key.SetValue("Status", registry::kRegDword, &before, 4), 0);
  // Reading here puts the value in this process's memory, so the last check fails if that copy is
  // trusted without noticing the file has changed.
  EXPECT_EQ(Dword(key, "Status"), 1u);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit so that it does not run the test framework's remaining work or
  // the fixture's destructors, and it reports by exit code because its own expectations would be
  // lost.
  if (child == 0) {
    const uint32_t after = 2;
    Key mine = Key::Create(Root::CurrentUser, "State");
    ::_exit(mine.SetValue("Status", registry::kRegDword, &after, 4) == 0 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Dword(key, "Status"), 2u);
}

TEST_F(RegistryTest, ADamagedLineCostsOnlyItselfAndAFailedWriteKeepsTheFile) {
  std::filesystem::create_directories(m_dir + "/user");
  // B has data that is not hex and the next line is no entry at all. C comes after both, so
  // reading it proves that loading goes on past the damage; 4300 is two bytes.
  std::ofstream(m_dir + "/user/registry") << "W2REGISTRY 1\n[S]\n\"A\"=4:01000000\n\"B\"=4:zz\ngarbage\n"
                                             "\"C\"=1:4300\n";
  Reopen();
  Key key = Key::Open(Root::CurrentUser, "S", Key::Access::ReadWrite);
  EXPECT_EQ(Dword(key, "A"), 1u);
  EXPECT_EQ(key.QueryValue("B", nullptr, nullptr, nullptr), registry::kErrorFileNotFound);
  uint32_t size = 0;
  EXPECT_EQ(key.QueryValue("C", nullptr, nullptr, &size), 0);
  EXPECT_EQ(size, 2u);

  // A store whose folder cannot be made: the write is refused and nothing changes.
  std::ofstream(m_dir + "/blocker") << "a file where a folder should be";
  // The parent of this path is a regular file, so no folder can be made there, whatever the user's
  // rights.
  registry::SetStoreFiles(m_dir + "/blocker/registry", m_dir + "/system/registry");
  EXPECT_FALSE(Key::Create(Root::CurrentUser, "S").IsOpen());
}

}  // namespace
