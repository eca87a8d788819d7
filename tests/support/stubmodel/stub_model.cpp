// A stand-in for the model program and its tools, for tests. It does what the file named as the
// program with ".do" added (beside it) says, one step a line:
//   sleep <milliseconds>
//   line <file> <text>   appends text and CR LF to file (relative to the working folder)
//   hold <file>          opens file for reading and keeps it open until the program ends
//   exit <code>          ends with that code
// and records how it ran in the file named as the program with ".record" added: "folder=" the
// working folder, "start=" and "end=" the system-wide monotonic clock in nanoseconds, and one
// "arg=" line per argument, and a "held=" line once a file is held. The record is written whole
// at the start, after each hold and at the end, each time beside its name and renamed over it, so
// a reader never sees half of it.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

long long Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void WriteRecord(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
  }
  std::rename(temporary.c_str(), path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string self = argv[0];
  std::error_code ec;
  std::string record = "folder=" + std::filesystem::current_path(ec).string() + "\nstart=" + std::to_string(Now()) + "\n";
  for (int i = 1; i < argc; ++i) record += "arg=" + std::string(argv[i]) + "\n";
  WriteRecord(self + ".record", record);

  int code = 0;
  std::vector<int> held;
  std::ifstream steps(self + ".do");
  for (std::string line; std::getline(steps, line);) {
    std::istringstream words(line);
    std::string step, what;
    words >> step >> what;
    if (step == "sleep") {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::stoll(what)));
    } else if (step == "line") {
      std::string text;
      std::getline(words >> std::ws, text);
      std::ofstream(what, std::ios::binary | std::ios::app) << text << "\r\n";
    } else if (step == "hold") {
      held.push_back(open(what.c_str(), O_RDONLY));
      // A test waits for this line before it touches the held file.
      record += "held=" + what + "\n";
      WriteRecord(self + ".record", record);
    } else if (step == "exit") {
      code = std::stoi(what);
    }
  }
  WriteRecord(self + ".record", record + "end=" + std::to_string(Now()) + "\n");
  for (int fd : held) close(fd);
  return code;
}
