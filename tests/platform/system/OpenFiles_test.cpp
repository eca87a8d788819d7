#include "platform/system/OpenFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/system/Process.h"
#include "tests/support/Await.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(HeldOpenElsewhere, FindsOnlyTheFilesAnotherProcessHoldsOpen) {
  testsupport::ScratchFolder folder;
  const std::string held = folder.File("run1.w2p"), free = folder.File("run1w1.w2p"), ours = folder.File("ours.w2p");
  for (const std::string& path : {held, free, ours}) std::ofstream(path) << "x";
  const std::string marker = folder.File("opened"), release = folder.File("release");
  // The holder keeps the file open until the test lets it go, or a minute at most.
  const std::string script =
      "exec 3<\"$1\"; : > \"$2\"; i=0; while [ ! -e \"$3\" ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done";
  sys::StartResult holder = sys::StartProgram({"sh", "-c", script, "sh", held, marker, release});
  ASSERT_TRUE(holder.started);
  ASSERT_TRUE(testsupport::Await([&] { return fs::exists(marker); }));
  // A file this process has open is not another's.
  std::ifstream mine(ours);

  EXPECT_EQ(sys::HeldOpenElsewhere({free, held, ours, folder.File("missing.w2p")}), std::vector<std::string>{held});
  EXPECT_TRUE(sys::HeldOpenElsewhere({}).empty());
  std::ofstream(release) << "";
}

}  // namespace
