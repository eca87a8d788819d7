// UnReelsp2: removes the screen recorder, its files and its folder.
#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Application.h"
#include "platform/forms/DialogPrompter.h"
#include "platform/system/CrashHandler.h"
#include "uninstaller/app/Uninstaller.h"

int main(int argc, char** argv) {
  sys::InstallCrashHandler("UnReelsp2", "");
  std::setlocale(LC_NUMERIC, "C");
  // Windowless: the toolkit is there only for its messages, and without a display they go to
  // standard error.
  std::unique_ptr<forms::Application> application;
  std::unique_ptr<forms::DialogPrompter> prompter;
  if (forms::Application::StartProblem().empty()) {
    application = std::make_unique<forms::Application>(argc, argv, "UnReelsp2");
    prompter = std::make_unique<forms::DialogPrompter>();
  }
  return unreelsp2::RunUninstaller(std::vector<std::string>(argv, argv + argc));
}
