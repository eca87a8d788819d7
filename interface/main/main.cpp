// tez: the modeller's shell. The edition is fixed when the program is built.
#include <clocale>

#include "interface/shell/frmMainMDI.h"
#include "platform/base/Path.h"
#include "platform/forms/Application.h"
#include "platform/forms/DialogPrompter.h"
#include "platform/system/CrashHandler.h"

int main(int argc, char** argv) {
  // The crash file goes to the user folder once start-up has found it.
  sys::InstallCrashHandler("tez", "");
  if (!forms::Application::CanStart(argc > 0 ? base::FileNameOf(argv[0]) : "tez")) return 1;
  forms::Application application(argc, argv, "tez");
  std::setlocale(LC_NUMERIC, "C");
  forms::DialogPrompter prompter;
  tez::frmMainMDI frmMainMDI(TEZ_EDITION, base::ProgramFolder(argc > 0 ? argv[0] : "tez"), TEZ_INPUT_TOOLS);
  if (!frmMainMDI.Form_Load()) return 0;
  // Closing the main window in any way ends the program at once.
  frmMainMDI.form.UnloadEvent = [] { forms::Application::Quit(0); };
  frmMainMDI.form.Show();
  return application.Run();
}
