#include "recorder/app/CReelspanApp.h"

#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <ctime>

#include "platform/base/Path.h"
#include "platform/forms/Application.h"
#include "platform/forms/DialogPrompter.h"
#include "platform/forms/Timer.h"
#include "platform/instance/InstanceChannel.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/app/CommandLine.h"
#include "recorder/app/HotKeys.h"
#include "recorder/app/OptionsFile.h"
#include "recorder/app/RecorderSettings.h"
#include "recorder/app/RegistryHelpers.h"
#include "recorder/app/ResourceStrings.h"
#include "recorder/app/RunningInstance.h"
#include "recorder/app/StartupOptions.h"
#include "recorder/app/state.h"

namespace reelsp2 {

namespace {

std::atomic<bool> endRequested{false};

void OnEndSignal(int) { endRequested = true; }

// Ctrl+C, the end of the terminal session and the system's request to end all end the program
// as its Close button does, so that a recording still running is finished first.
void CatchEndSignals() {
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

void SetProgramFile(const std::string& argument0) {
  programPath = base::ProgramPath(argument0);
  programFolder = base::FolderOf(programPath);
  const std::string name = base::FileNameOf(programPath);
  programBaseName = name.substr(0, name.find('.'));
  helpFolder = programFolder + "help/";
}

}  // namespace

void ImportNewerOptionsFile() {
  struct stat st {};
  if (::stat((programFolder + programBaseName + ".ini").c_str(), &st) != 0) return;
  const int64_t lastRead = ReadProfileIntValue("Window", "IniReadTime", 0);
  if (int64_t(st.st_mtime) <= lastRead) return;
  if (!ImportOptionsFile()) return;
  WriteProfileIntValue("Window", "IniReadTime", int32_t(std::time(nullptr)));
}

int InitInstance(const std::vector<std::string>& arguments) {
  // From the very start, so that an end asked for during start-up still finishes a recording.
  CatchEndSignals();
  SetProgramFile(arguments.empty() ? "Reelsp2" : arguments[0]);
  if (std::string name = LoadResString(148); !name.empty()) applicationName = name;
  RestoreDefaultSettings();
  // The pan-lock key's description has no default of its own: exports name it too.
  settings.LockPanDesc = LoadResString(112) + "F3";
  if (auto exitCode = HandleCommandLine(arguments)) return *exitCode;
  if (optionsFilePath.empty()) ImportNewerOptionsFile();
  LoadStateSettings();
  LoadKeySettings();

  int argc = 1;
  std::string name = programBaseName;
  char* argv[] = {name.data(), nullptr};
  forms::Application application(argc, argv, applicationName);
  forms::DialogPrompter prompter;

  const StartupOptions options = ApplyStartupOptions(arguments, settings);
  removedTabs = options.removedTabs;
  CReelspanDlg dialog;
  dialog.closeAfterRecording = options.closeAfterRecording;
  dialog.OnInitDialog();
  dialog.windowHidden = options.windowHidden ? 1 : 0;

  instance::InstanceServer channel(kInstanceName);
  channel.Answer = [&dialog](const std::string& request) { return AnswerInstanceRequest(dialog, request); };
  channel.Listen();
  forms::Timer endWatch(100, true);
  endWatch.Tick = [&dialog] {
    if (endRequested.exchange(false) && !dialog.Ended()) dialog.OnEndSession();
  };

  RegisterHotKeys(dialog);
  if (options.recordAtStart) {
    if (!options.windowHidden) {
      dialog.SetState(forms::WindowState::Minimized);
      dialog.ShowWithoutActivating();
    }
    dialog.OnStartStop();
  }
  if (!options.windowHidden && !dialog.Ended() && !dialog.Visible()) dialog.Show();
  if (!dialog.Ended()) application.Run();

  if (dialog.RecordState() != Stopped) dialog.OnStartStop();
  UnregisterHotKeys(dialog);
  SaveStateSettings();
  SaveKeySettings();
  if (!optionsFilePath.empty()) WriteOptionsFile(true, &optionsFilePath);
  return 0;
}

}  // namespace reelsp2
