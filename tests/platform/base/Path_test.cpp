#include "platform/base/Path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(Path, PartsOfStoredPaths) {
  EXPECT_EQ(base::ToNativePath("C:\\runs\\a.w2p"), "C:/runs/a.w2p");
  EXPECT_EQ(base::FolderOf("C:\\runs\\a.w2p"), "C:\\runs\\");
  EXPECT_EQ(base::FolderOf("a.w2p"), "");
  EXPECT_EQ(base::FileNameOf("/x/y\\base.old.w2p"), "base.old.w2p");
  EXPECT_EQ(base::BaseNameOf("/x/base.old.w2p"), "base.old");
  EXPECT_EQ(base::ExtensionOf("/x/base.old.W2P"), ".W2P");
  EXPECT_EQ(base::ExtensionOf("/x.d/noext"), "");
  EXPECT_EQ(base::JoinPath("/a/", "b"), "/a/b");
  EXPECT_EQ(base::JoinPath("/a", "\\b"), "/a/b");
}

TEST(Path, PatternsIgnoreCase) {
  EXPECT_TRUE(base::MatchesPattern("RUN.W2P", "*.w2p"));
  EXPECT_TRUE(base::MatchesPattern("a.fol", "?.FOL"));
  EXPECT_FALSE(base::MatchesPattern("a.w2p.bak", "*.w2p"));
  EXPECT_TRUE(base::MatchesPattern("anything", "*"));
}

TEST(Path, ListsAndResolvesIgnoringCase) {
  auto dir = std::filesystem::temp_directory_path() / ("path_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Sub");
  std::ofstream(dir / "Sub" / "RUN.W2P") << "x";
  std::ofstream(dir / "b.w2p") << "x";
  std::ofstream(dir / "c.txt") << "x";
  EXPECT_EQ(base::ListFiles(dir.string(), "*.w2p"), (std::vector<std::string>{"b.w2p"}));
  EXPECT_EQ(base::ListFolders(dir.string()), (std::vector<std::string>{"Sub"}));
  EXPECT_EQ(base::ResolvePath(dir.string() + "\\sub\\run.w2p"), (dir / "Sub" / "RUN.W2P").string());
  EXPECT_EQ(base::ResolvePath(dir.string() + "/none/x"), dir.string() + "/none/x");
  EXPECT_TRUE(base::FileExists((dir / "b.w2p").string()));
  EXPECT_FALSE(base::FileExists(dir.string()));
  EXPECT_TRUE(base::FolderExists(dir.string()));
  std::filesystem::remove_all(dir);
}

}  // namespace
