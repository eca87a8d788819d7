#pragma once
#include <string>
#include <vector>

#include "metdata/app/Launcher.h"

namespace wendlor {

// Records the programs started and answers with a prepared result.
struct StarterRecorder {
  StarterRecorder() {
    SetProgramStarter([this](const std::vector<std::string>& arguments, const sys::StartOptions& options) {
      started.push_back(arguments);
      waits.push_back(options.wait);
      return result;
    });
  }
  ~StarterRecorder() { SetProgramStarter(nullptr); }
  std::vector<std::vector<std::string>> started;
  std::vector<sys::StartWait> waits;
  sys::StartResult result{true, 0, "", 0};
};

}  // namespace wendlor
