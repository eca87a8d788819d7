#include "AviTestKit.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Bytes.h"

extern char** environ;

namespace avitest {

using reelsp2::FourCC;

std::string BitmapInfo(int32_t width, int32_t height, uint16_t bits, uint32_t compression) {
  std::string out;
  base::AppendU32(out, 40);
  base::AppendI32(out, width);
  base::AppendI32(out, height);
  base::AppendU16(out, 1);
  base::AppendU16(out, bits);
  base::AppendU32(out, compression);
  base::AppendU32(out, uint32_t(width * height * bits / 8));
  base::AppendU32(out, 0);
  base::AppendU32(out, 0);
  base::AppendU32(out, bits <= 8 ? 1u << bits : 0);
  base::AppendU32(out, 0);
  if (bits <= 8) {
    for (uint32_t i = 0; i < (1u << bits); ++i) base::AppendU32(out, i * 0x010101u);
  }
  return out;
}

std::string WaveFormat(uint16_t channels, uint32_t rate, uint16_t bits) {
  std::string out;
  base::AppendU16(out, 1);  // PCM
  base::AppendU16(out, channels);
  base::AppendU32(out, rate);
  base::AppendU32(out, rate * channels * bits / 8);
  base::AppendU16(out, uint16_t(channels * bits / 8));
  base::AppendU16(out, bits);
  base::AppendU16(out, 0);
  return out;
}

reelsp2::AVIStreamHeader VideoHeader(uint32_t handler, int16_t width, int16_t height) {
  reelsp2::AVIStreamHeader h;
  h.fccType = FourCC("vids");
  h.fccHandler = handler;
  h.dwScale = 1000;
  h.dwRate = 10000;
  h.dwQuality = 8500;
  h.rcFrameRight = width;
  h.rcFrameBottom = height;
  return h;
}

reelsp2::AVIStreamHeader AudioHeader(uint16_t channels, uint32_t rate, uint16_t bits) {
  reelsp2::AVIStreamHeader h;
  h.fccType = FourCC("auds");
  h.dwScale = uint32_t(channels * bits / 8);
  h.dwRate = rate * h.dwScale;
  h.dwSampleSize = h.dwScale;
  return h;
}

void MemoryFile::WriteAt(int64_t position, const void* data, uint32_t length) {
  pointer = position;
  Write(data, length);
}

void MemoryFile::Write(const void* data, uint32_t length) {
  uint32_t n = length;
  const bool fail = failAfterBytes >= 0 && written + length > failAfterBytes;
  if (fail) n = length / 2;
  if (bytes.size() < size_t(pointer + n)) bytes.resize(size_t(pointer + n));
  bytes.replace(size_t(pointer), n, static_cast<const char*>(data), n);
  pointer += n;
  written += n;
  if (fail) throw reelsp2::FileIOFailure(reelsp2::kFileWriteFailure);
}

bool MemoryFile::TruncateAt(int64_t position) {
  if (growLimit >= 0 && position > growLimit) return false;
  bytes.resize(size_t(position));
  return true;
}

uint32_t U32At(const std::string& bytes, int64_t pos) {
  if (pos < 0 || size_t(pos) + 4 > bytes.size()) return 0;
  return base::LoadU32(reinterpret_cast<const unsigned char*>(bytes.data()) + pos);
}

std::string FccAt(const std::string& bytes, int64_t pos) {
  if (pos < 0 || size_t(pos) + 4 > bytes.size()) return "";
  return bytes.substr(size_t(pos), 4);
}

namespace {
void Walk(const std::string& bytes, int64_t pos, int64_t end, int depth, std::vector<Chunk>& out) {
  while (pos + 8 <= end) {
    Chunk c;
    c.id = FccAt(bytes, pos);
    c.size = U32At(bytes, pos + 4);
    c.pos = pos;
    c.depth = depth;
    const int64_t dataEnd = pos + 8 + c.size;
    if (dataEnd > int64_t(bytes.size())) return;
    if (c.id == "RIFF" || c.id == "LIST") {
      c.listType = FccAt(bytes, pos + 8);
      out.push_back(c);
      Walk(bytes, pos + 12, dataEnd, depth + 1, out);
    } else {
      out.push_back(c);
    }
    pos = dataEnd + (c.size % 2);
  }
}
}  // namespace

std::vector<Chunk> WalkRiff(const std::string& bytes) {
  std::vector<Chunk> out;
  Walk(bytes, 0, int64_t(bytes.size()), 0, out);
  return out;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

ProgramRun Run(const std::vector<std::string>& arguments) {
  ProgramRun run;
  int outPipe[2], errPipe[2];
  if (::pipe2(outPipe, O_CLOEXEC) != 0) return run;
  if (::pipe2(errPipe, O_CLOEXEC) != 0) {
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  if (rc == 0) {
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0 && ::poll(fds, 2, -1) > 0) {
      for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || fds[i].revents == 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
        if (n > 0) {
          sinks[i]->append(buffer, size_t(n));
        } else {
          fds[i].fd = -1;
          --open;
        }
      }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ::close(outPipe[0]);
  ::close(errPipe[0]);
  return run;
}

bool HaveProgram(const std::string& name) { return Run({name, "-version"}).exitCode == 0; }

std::string ProbeVideo(const std::string& path) {
  return Run({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
              "stream=codec_name,width,height,nb_read_frames", "-of", "default=noprint_wrappers=1",
              path})
      .out;
}

int InChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "reelsp2-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

}  // namespace avitest
