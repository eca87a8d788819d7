// Reelsp2: the screen recorder.
#include <string>
#include <vector>

#include "recorder/app/CReelspanApp.h"
#include "recorder/app/CommandLine.h"
#include "recorder/app/ProcessSetup.h"
#include "recorder/app/InstallSteps.h"
#include "recorder/install/SelfUninstall.h"

// Prepares the process, then hands over the install and uninstall steps before InitInstance takes
// the arguments and supplies the exit code.
int main(int argc, char** argv) {
  reelsp2::PrepareProcess();
  reelsp2::SelfSetupSteps() = {reelsp2::SelfInstall, reelsp2::SelfUninstall};
  return reelsp2::InitInstance(std::vector<std::string>(argv, argv + argc));
}
