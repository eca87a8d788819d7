// The installation's list: written and read back, names that would leave the folder dropped, and
// a list that names another folder refused.
#include "platform/system/InstallManifest.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary that closes at the end of the statement, so the text is written out
// before the next call reads it.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(InstallManifest, ReadsBackWhatWasWrittenAndDropsNamesOutsideTheFolder) {
  testsupport::ScratchFolder folder;
  const std::string real = fs::canonical(folder.Path()).string();
  // Names are judged part by part: help/../../x climbs out and a/.. comes back to the folder
  // itself, so both go, while ..hidden stays, being a plain name that merely starts with two dots.
  Write(folder.File(sys::kInstallManifestName),
        sys::InstallManifestText({real, {"Reelsp2", "help/Sound.html", "../outside", "/etc/passwd", "help/../../x",
                                         "a/..", "..hidden"}}));
  const auto manifest = sys::ReadInstallManifest(folder.Path());
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->folder, real);
  EXPECT_EQ(manifest->files, (std::vector<std::string>{"Reelsp2", "help/Sound.html", "..hidden"}));
  EXPECT_TRUE(sys::IsRecordedInstallFolder(folder.Path()));
}

TEST(InstallManifest, AListMadeForAnotherFolderOrNoneIsNoInstallation) {
  testsupport::ScratchFolder folder;
  EXPECT_FALSE(sys::IsRecordedInstallFolder(folder.Path()));
  fs::create_directories(folder.File("other"));
  // The list is complete and the folder it names exists; it is refused because it lies in a
  // different folder from the one it names.
  Write(folder.File(sys::kInstallManifestName), sys::InstallManifestText({folder.File("other"), {"Reelsp2"}}));
  EXPECT_FALSE(sys::IsRecordedInstallFolder(folder.Path()));
  // Without a line for the folder the text is no list at all, so even reading it fails.
  Write(folder.File(sys::kInstallManifestName), "File=Reelsp2\n");
  EXPECT_FALSE(sys::ReadInstallManifest(folder.Path()));
}

TEST(InstallManifest, TheWriteTestLeavesNothingBehind) {
  testsupport::ScratchFolder folder;
  EXPECT_TRUE(sys::CanWriteIn(folder.Path(), "uni"));
  EXPECT_TRUE(fs::is_empty(folder.Path()));
  EXPECT_FALSE(sys::CanWriteIn(folder.File("missing"), "uni"));
}

}  // namespace
