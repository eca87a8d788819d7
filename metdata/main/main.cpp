// wendlor: the stations nearest a modelled waterbody. The edition is fixed when the program is
// built.
#include <clocale>
#include <string>

#include "metdata/app/CommandLine.h"
#include "metdata/app/frmMain.h"
#include "platform/base/Path.h"
#include "platform/forms/Application.h"
#include "platform/forms/DialogPrompter.h"
#include "platform/system/CrashHandler.h"

int main(int argc, char** argv) {
  std::string tail = wendlor::CommandTail(argc, argv);
  // The catalogues and folder files lie beside the program.
  std::string folder = base::ProgramFolder(argv[0]);
  // Its folder is its data folder too: it lies in the user folder of tez.
  const std::string program = argv[0] != nullptr ? base::FileNameOf(argv[0]) : "wendlor";
  sys::InstallCrashHandler(program, folder);
  if (!forms::Application::CanStart(program)) return 1;
  forms::Application application(argc, argv, "wendlor");
  std::setlocale(LC_NUMERIC, "C");
  forms::DialogPrompter prompter;
  wendlor::Edition edition =
      std::string(WENDLOR_EDITION) == "research" ? wendlor::Edition::Research : wendlor::Edition::Release;
  wendlor::frmMain frmMain(edition, folder);
  if (!frmMain.Form_Load(tail)) return 1;
  frmMain.form.UnloadEvent = [] { forms::Application::Quit(0); };
  frmMain.form.Show();
  return application.Run();
}
