/*
 * Checks the unpacking of gzip and zip archives on real files: tests copy an archive into a
 * scratch folder, call the code, and compare its result or error with what the folder then holds.
 * Names() carries much of the proof, since a leftover temporary folder or half-written file shows
 * in its listing. ExtractZip writes into a given folder, ExtractZipPrivately into a subfolder that
 * goes with its result, and OpenZipEntry streams one entry without writing.
 */
#include "platform/zip/Archive.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/base/Path.h"
#include "platform/base/TextFile.h"
#include "tests/support/ScratchFolder.h"

namespace zipfile {
namespace {

namespace fs = std::filesystem;
const fs::path kData = TEST_DATA_DIR;

class ArchiveTest : public ::testing::Test {
 protected:
  // copy_file throws when the target exists, so a name can be copied in once per test unless the
  // copy is removed first. Working on a copy also lets GunzipFile delete its input without
  // touching the test data.
  std::string CopyIn(const char* name) {
    fs::copy_file(kData / name, folder.File(name));
    return folder.File(name);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
    // directory_iterator gives no fixed order; it does include names that start with a dot, such
    // as a leftover .extract folder.
    std::sort(names.begin(), names.end());
    return names;
  }
  testsupport::ScratchFolder folder;
};

TEST_F(ArchiveTest, GunzipReplacesTheGzipFileByItsContents) {
  std::string gz = CopyIn("station.gz");
  ASSERT_TRUE(GunzipFile(gz, folder.File("station")));
  EXPECT_EQ(base::ReadBytes(folder.File("station")).value(), "line one\r\nline two\r\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"station"});
}

// A write that fails (here the file size limit, as a full disk would) names the file first and
// ends in the system's words.
TEST_F(ArchiveTest, AFailedWriteNamesTheFileAndThenWhy) {
  const std::string zip = CopyIn("nested.zip");
  // The size limit and the ignored signal apply to a whole process, so a child takes them and the
  // test runner stays as it was. The child leaves through _exit, which runs no destructors, so the
  // ScratchFolder the parent still looks at is not destroyed there.
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit are both 4 bytes. The 20 bytes of station.txt exceed that, and with
    // SIGXFSZ ignored the write fails with EFBIG instead of the signal ending the child.
    const rlimit limit{4, 4};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const auto written = ExtractZip(zip, folder.Path(), "*.*");
    const std::string& message = written ? std::string() : written.error().message;
    // The temporary folder's name ends in characters the test cannot foretell, so the text before
    // and after them is compared.
    const bool named = !written && written.error().kind == ArchiveError::WriteFailed &&
                       message.starts_with("Cannot write " + folder.Path() + "/.extract.") &&
                       message.ends_with("/station.txt: " + std::string(std::strerror(EFBIG)));
    ::_exit(named ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"nested.zip"}) << "nothing left of the extraction";
}

TEST_F(ArchiveTest, ABrokenGzipFileLeavesNothingUnderTheTargetName) {
  struct Case { const char* name; ArchiveError kind; };
  for (Case c : {Case{"truncated.gz", ArchiveError::Corrupt}, Case{"plain.gz", ArchiveError::Corrupt}}) {
    std::string gz = CopyIn(c.name);
    auto result = GunzipFile(gz, folder.File("out"));
    ASSERT_FALSE(result) << c.name;
    EXPECT_EQ(result.error().kind, c.kind);
    EXPECT_NE(result.error().message.find(gz), std::string::npos);
    // Unlike after a success, the input stays: only a gzip file that was unpacked whole is
    // replaced.
    EXPECT_EQ(Names(), std::vector<std::string>{c.name});
    fs::remove(gz);
  }
  EXPECT_EQ(GunzipFile(folder.File("none.gz"), folder.File("out")).error().kind, ArchiveError::NotFound);
}

TEST_F(ArchiveTest, ZipEntriesAreWrittenUnderTheirLastNamePart) {
  std::string zip = CopyIn("nested.zip");
  auto written = ExtractZip(zip, folder.Path(), "*.*");
  ASSERT_TRUE(written) << written.error().message;
  EXPECT_EQ(written.value(), (std::vector<std::string>{folder.File("station.txt"), folder.File("inner.txt")}));
  EXPECT_EQ(base::ReadBytes(folder.File("inner.txt")).value(), "inside a folder\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"inner.txt", "nested.zip", "station.txt"}));
}

TEST_F(ArchiveTest, AnArchiveNamingAPlaceOutsideItsFolderIsRefusedWhole) {
  // The target lies one level down, so that a file written to its parent would land in the scratch
  // folder and show in the last Names() check.
  fs::create_directory(folder.File("temp"));
  for (const char* name : {"parent.zip", "absolute.zip"}) {
    std::string zip = CopyIn(name);
    auto written = ExtractZip(zip, folder.File("temp"), "*.*");
    ASSERT_FALSE(written) << name;
    EXPECT_EQ(written.error().kind, ArchiveError::UnsafeEntry);
    EXPECT_TRUE(fs::is_empty(folder.File("temp")));
    fs::remove(zip);
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"temp"});
}

TEST_F(ArchiveTest, APrivateExtractionHoldsOnlyWhatWasExtractedAndGoesWithIt) {
  std::string zip = CopyIn("nested.zip");
  base::WriteBytes(folder.File("station.txt"), "the user's own");
  std::string privateFolder;
  {
    auto extracted = ExtractZipPrivately(zip, folder.Path(), "*.txt");
    ASSERT_TRUE(extracted) << extracted.error().message;
    // Copied out, because the folder is deleted when `extracted` goes out of scope at the end of
    // this block and the name is needed afterwards.
    privateFolder = extracted->Folder();
    EXPECT_EQ(base::FolderOf(privateFolder), folder.Path() + "/");
    EXPECT_EQ(extracted->Files(), (std::vector<std::string>{privateFolder + "/station.txt", privateFolder + "/inner.txt"}));
    EXPECT_EQ(base::ReadBytes(privateFolder + "/station.txt").value(), "line one\r\nline two\r\n");
  }
  EXPECT_FALSE(fs::exists(privateFolder));
  EXPECT_EQ(base::ReadBytes(folder.File("station.txt")).value(), "the user's own");
  EXPECT_EQ(Names(), (std::vector<std::string>{"nested.zip", "station.txt"}));
}

TEST_F(ArchiveTest, AnExtractionThatAKillLeftGoesAtTheNextExtractionBesideIt) {
  std::string zip = CopyIn("nested.zip");
  // Of the four folders made below only Ab3xYz is to go: it is an hour old, has six characters
  // after the prefix and holds just a file. Fresh1 keeps its new time and may still be in use,
  // Sub123 contains a folder, and toolong has seven characters.
  const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // Folders named as ours: left by a kill, still at work, and holding what we never write.
  for (const char* name : {".extract.Ab3xYz", ".extract.Fresh1", ".extract.Sub123"}) {
    fs::create_directory(folder.File(name));
    base::WriteBytes(folder.File(std::string(name) + "/station.txt"), "text of a killed build");
  }
  fs::create_directory(folder.File(".extract.Sub123/inner"));
  fs::create_directory(folder.File(".extract.toolong"));
  // The times are set last, since adding a file or folder inside a folder renews that folder's own
  // time.
  for (const char* path : {".extract.Ab3xYz/station.txt", ".extract.Ab3xYz", ".extract.Sub123/station.txt",
                           ".extract.Sub123/inner", ".extract.Sub123", ".extract.toolong"})
    fs::last_write_time(folder.File(path), hourAgo);

  // The result is a temporary, so its own private folder is already gone when Names() is called.
  ASSERT_TRUE(ExtractZipPrivately(zip, folder.Path(), "*.txt"));
  EXPECT_EQ(Names(), (std::vector<std::string>{".extract.Fresh1", ".extract.Sub123", ".extract.toolong", "nested.zip"}));
}

TEST_F(ArchiveTest, AnArchiveThatWouldLoseOrOverflowFilesIsRefusedLeavingTheFolderAsItWas) {
  struct Case {
    const char* name;
    ArchiveError kind;
    const char* says;
  };
  for (Case c : {Case{"twonames.zip", ArchiveError::UnsafeEntry, "holds two entries named station.txt"},
                 Case{"overstated.zip", ArchiveError::WriteFailed, "unpacks to 1288490184000 bytes, more than the"},
                 Case{"understated.zip", ArchiveError::Corrupt, "inflates beyond the 100 bytes it states"}}) {
    std::string zip = CopyIn(c.name);
    base::WriteBytes(folder.File("station.txt"), "the user's own");
    auto written = ExtractZip(zip, folder.Path(), "*.*");
    ASSERT_FALSE(written) << c.name;
    EXPECT_EQ(written.error().kind, c.kind) << c.name;
    EXPECT_NE(written.error().message.find(c.says), std::string::npos) << written.error().message;
    EXPECT_EQ(base::ReadBytes(folder.File("station.txt")).value(), "the user's own") << c.name;
    // The two are the archive and the user's own file, which has the name of an entry and must
    // survive a failed extraction.
    EXPECT_EQ(Names().size(), 2u) << "nothing extracted is left";
    fs::remove(zip);
  }
}

// Everything the entry inflates to, and whether the reading failed and why.
std::pair<std::string, std::string> ReadWhole(base::ByteSource& source) {
  std::string text;
  char buffer[7];  // smaller than the entries, so that a read ends inside one
  for (;;) {
    base::Transfer got = source.Read(buffer, sizeof buffer);
    text.append(buffer, got.bytes);
    if (got.error != 0) return {text, source.FailureText()};
    // A short read means the end: the 16 bytes of inner.txt come as 7, 7 and 2, and a length
    // divisible by 7 ends on a read of 0. The error has to be tested first, or a failed short read
    // would pass for the end.
    if (got.bytes < sizeof buffer) return {text, ""};
  }
}

TEST_F(ArchiveTest, AnEntryIsReadAsItInflatesFoundByItsNameInAnyCase) {
  std::string zip = CopyIn("nested.zip");
  // The entry lies in a folder within the archive, yet is asked for by its last name part alone,
  // here in capitals.
  auto inner = OpenZipEntry(zip, "INNER.TXT");
  ASSERT_TRUE(inner) << inner.error().message;
  EXPECT_EQ(ReadWhole(*inner.value()), (std::pair<std::string, std::string>{"inside a folder\n", ""}));
  EXPECT_EQ(Names(), std::vector<std::string>{"nested.zip"}) << "nothing is written";

  auto none = OpenZipEntry(zip, "readme.txt");
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().kind, ArchiveError::NoSuchEntry);
  EXPECT_EQ(none.error().message, "The archive " + zip + " holds no file readme.txt.");
  struct Case { const char* archive; ArchiveError kind; };
  for (Case c : {Case{"parent.zip", ArchiveError::UnsafeEntry}, Case{"twonames.zip", ArchiveError::UnsafeEntry},
                 Case{"station.gz", ArchiveError::CannotOpen}}) {
    auto refused = OpenZipEntry(CopyIn(c.archive), "station.txt");
    ASSERT_FALSE(refused) << c.archive;
    EXPECT_EQ(refused.error().kind, c.kind) << c.archive;
  }
  EXPECT_EQ(OpenZipEntry(folder.File("none.zip"), "station.txt").error().kind, ArchiveError::NotFound);

  // An entry that inflates past the size it states fails its read, naming itself and the archive.
  auto understated = OpenZipEntry(CopyIn("understated.zip"), "station.txt");
  // Opening succeeds, as the excess shows only once the entry is inflated; the error therefore
  // comes from the source's FailureText and not from OpenZipEntry.
  ASSERT_TRUE(understated) << understated.error().message;
  auto [text, failure] = ReadWhole(*understated.value());
  EXPECT_EQ(failure, "Cannot read station.txt in " + folder.File("understated.zip") +
                         ": it inflates beyond the 100 bytes it states");
}

TEST_F(ArchiveTest, APathThatIsThereButIsNoFileIsNamedForWhatItIs) {
  fs::create_directory(folder.File("a.zip"));
  // Opening a FIFO to read normally waits for a writer, and none comes here, so the type has to be
  // found out without such an open or the test would hang.
  ASSERT_EQ(::mkfifo(folder.File("b.gz").c_str(), 0600), 0);
  auto inFolder = ExtractZip(folder.File("a.zip"), folder.Path(), "*.*");
  ASSERT_FALSE(inFolder);
  EXPECT_EQ(inFolder.error().kind, ArchiveError::CannotOpen);
  EXPECT_EQ(inFolder.error().message,
            "Cannot open " + folder.File("a.zip") + ": Not a regular file (a folder): " + folder.File("a.zip"));
  auto fifo = GunzipFile(folder.File("b.gz"), folder.File("b"));
  ASSERT_FALSE(fifo);
  EXPECT_EQ(fifo.error().kind, ArchiveError::CannotOpen);
  EXPECT_EQ(fifo.error().message,
            "Cannot open " + folder.File("b.gz") + ": Not a regular file (a FIFO): " + folder.File("b.gz"));
}

TEST_F(ArchiveTest, ANonArchiveIsReported) {
  std::string zip = CopyIn("station.gz");
  auto written = ExtractZip(zip, folder.Path(), "*.*");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().kind, ArchiveError::CannotOpen);
  EXPECT_EQ(ExtractZip(folder.File("none.zip"), folder.Path(), "*.*").error().kind, ArchiveError::NotFound);
}

}  // namespace
}  // namespace zipfile
