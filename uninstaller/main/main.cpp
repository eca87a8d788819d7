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
  if (!forms::Application::CanStart("UnReelsp2")) return 1;
  // Windowless: the toolkit is there only for its messages, which stay on standard error on the
  // offscreen platform.
  forms::Application application(argc, argv, "UnReelsp2");
  const std::unique_ptr<forms::DialogPrompter> prompter = forms::PrompterOnScreen();
  return unreelsp2::RunUninstaller(std::vector<std::string>(argv, argv + argc));
}
