// Reelsp2: the screen recorder. This build handles the switches that work on its settings alone and
// records from the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/Path.h"
#include "recorder/app/CommandLine.h"
#include "recorder/app/CommandLineRecording.h"
#include "recorder/app/ProcessSetup.h"
#include "recorder/app/RecorderSettings.h"
#include "recorder/app/ResourceStrings.h"
#include "recorder/app/state.h"

namespace {

void SetProgramFile(const std::string& argument0) {
  const std::string program = base::ProgramPath(argument0);
  reelsp2::programFolder = base::FolderOf(program);
  const std::string name = base::FileNameOf(program);
  reelsp2::programBaseName = name.substr(0, name.find('.'));
}

}  // namespace

int main(int argc, char** argv) {
  reelsp2::PrepareProcess();
  const std::vector<std::string> arguments(argv, argv + argc);
  SetProgramFile(arguments.empty() ? "Reelsp2" : arguments[0]);
  if (std::string name = reelsp2::LoadResString(148); !name.empty()) reelsp2::applicationName = name;
  reelsp2::RestoreDefaultSettings();
  reelsp2::settings.LockPanDesc = reelsp2::LoadResString(112) + "F3";

  if (auto exitCode = reelsp2::HandleOptionsFileSwitches(arguments)) return *exitCode;
  if (auto exitCode = reelsp2::RecordFromCommandLine(arguments)) return *exitCode;
  std::fprintf(stderr, "Reelsp2: the main window is not available in this build; record with -rec (for example "
                       "-rec -x0 -y0 -w640 -h480 -f10 -a clip.avi, Ctrl+C stops), or use -dumpopts or -readopts.\n");
  return 1;
}
