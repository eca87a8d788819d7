// The recorder's process set-up under a file-size limit: a write past the limit fails instead of
// ending the process, so a recording is finished and playable.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/recorder/engine/AviTestKit.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Runs the program with its arguments in a child under a file-size limit of limitBytes, with the
// default action for the limit's signal as a shell would give it, whatever this process has; its
// standard output goes to outFile, and environment entries are added.
int RunUnderFileSizeLimit(const std::vector<std::string>& arguments, rlim_t limitBytes, const std::string& outFile,
                          const std::vector<std::string>& environment = {}) {
  return testkit::InChild([&] {
    std::signal(SIGXFSZ, SIG_DFL);
    for (const std::string& e : environment) ::putenv(const_cast<char*>(e.c_str()));
    if (!std::freopen(outFile.c_str(), "w", stdout)) return 97;
    const rlimit limit{limitBytes, limitBytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 98;
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    return 99;
  });
}

TEST(PrepareProcess, ARecordingUnderAFileSizeLimitEndsWithAFinishedPlayableFile) {
  const testsupport::ScratchFolder folder;
  const std::string avi = folder.Path() + "/clip.avi";
  const std::string out = folder.Path() + "/frames.txt";
  constexpr rlim_t kLimit = 1 << 20;
  ASSERT_EQ(RunUnderFileSizeLimit({RECORD_UNTIL_FULL_PROGRAM, avi}, kLimit, out), 0)
      << "-1: ended by the file-size signal";
  const int frames = std::stoi(testkit::ReadFile(out));
  ASSERT_GT(frames, 50) << "about 1 MiB of frames of 9 KiB";

  const std::string bytes = testkit::ReadFile(avi);
  ASSERT_LE(bytes.size(), size_t(kLimit));
  EXPECT_EQ(avitest::U32At(bytes, 4), bytes.size() - 8) << "the RIFF spans the file";
  const auto chunks = avitest::WalkRiff(bytes);
  ASSERT_FALSE(chunks.empty());
  EXPECT_EQ(chunks.back().id, "idx1");
  EXPECT_EQ(chunks.back().size, 16u * frames);
  if (testkit::HaveProgram("ffprobe")) {
    EXPECT_EQ(avitest::ProbeVideo(avi),
              "codec_name=rawvideo\nwidth=64\nheight=48\nnb_read_frames=" + std::to_string(frames) + "\n");
  }
}

TEST(PrepareProcess, TheProgramIsNotEndedByAWritePastTheLimit) {
  // The program writes its options file beside itself: with no byte allowed, the write fails and
  // is reported by its exit code.
  const testsupport::ScratchFolder folder;
  const std::string program = folder.Path() + "/Reelsp2";
  std::filesystem::copy_file(REELSP2_PROGRAM, program);
  const std::vector<std::string> environment = {"HOME=" + folder.Path(), "XDG_CONFIG_HOME=" + folder.Path() + "/config",
                                                "XDG_CONFIG_DIRS=" + folder.Path() + "/system-config"};
  EXPECT_EQ(RunUnderFileSizeLimit({program, "-dumpopts"}, 0, folder.Path() + "/out.txt", environment), 1)
      << "-1: ended by the file-size signal";
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/Reelsp2.ini"));
}

}  // namespace
