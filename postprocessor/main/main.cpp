// vesk32: the post-processor of the model's plot files. Starts with the portfolio window.
#include "platform/base/Path.h"
#include "platform/forms/Application.h"
#include "platform/forms/DialogPrompter.h"
#include "platform/system/CrashHandler.h"
#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/state.h"

int main(int argc, char** argv) {
  // The crash file goes to the data folder once start-up has prepared it.
  sys::InstallCrashHandler("vesk32", "");
  if (!forms::Application::CanStart("vesk32")) return 1;
  forms::Application app(argc, argv, "vesk32");
  forms::DialogPrompter prompter;
  vesk::programSettings.programFolder = base::ProgramFolder(argv[0]);
  vesk::ProgramForms forms;
  if (!forms.frmadd.Form_Load()) return 1;
  forms.frmadd.Show();
  return app.Run();
}
