#include "platform/zip/Archive.h"

#include <algorithm>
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
  std::string CopyIn(const char* name) {
    fs::copy_file(kData / name, folder.File(name));
    return folder.File(name);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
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

TEST_F(ArchiveTest, ABrokenGzipFileLeavesNothingUnderTheTargetName) {
  struct Case { const char* name; ArchiveError kind; };
  for (Case c : {Case{"truncated.gz", ArchiveError::Corrupt}, Case{"plain.gz", ArchiveError::Corrupt}}) {
    std::string gz = CopyIn(c.name);
    auto result = GunzipFile(gz, folder.File("out"));
    ASSERT_FALSE(result) << c.name;
    EXPECT_EQ(result.error().kind, c.kind);
    EXPECT_NE(result.error().message.find(gz), std::string::npos);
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

TEST_F(ArchiveTest, ANonArchiveIsReported) {
  std::string zip = CopyIn("station.gz");
  auto written = ExtractZip(zip, folder.Path(), "*.*");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().kind, ArchiveError::CannotOpen);
  EXPECT_EQ(ExtractZip(folder.File("none.zip"), folder.Path(), "*.*").error().kind, ArchiveError::NotFound);
}

}  // namespace
}  // namespace zipfile
