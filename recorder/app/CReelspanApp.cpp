#include "recorder/app/CReelspanApp.h"

#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ctime>

#include "platform/automation/AutomationServer.h"
#include "platform/automation/Reelsp2Application.h"
#include "platform/automation/ServiceFile.h"
#include "platform/base/Path.h"
#include "platform/forms/Application.h"
#include "platform/forms/DialogPrompter.h"
#include "platform/forms/Timer.h"
#include "platform/instance/InstanceChannel.h"
#include "platform/screen/Display.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/app/CReelspanDlgAutoProxy.h"
#include "recorder/app/CommandLine.h"
#include "recorder/app/HotKeys.h"
#include "recorder/app/RunningInstance.h"
#include "recorder/app/StartupOptions.h"
#include "recorder/settings/OptionsFile.h"
#include "recorder/settings/RecorderSettings.h"
#include "recorder/settings/RegistryHelpers.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"
#include "recorder/update/UpdateCheck.h"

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

std::optional<screen::Rect> XWindowRect(uint32_t window) {
  auto display = screen::Display::Open();
  if (!display) return std::nullopt;
  return display.value()->WindowRect(window);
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

int InitInstance(const std::vector<std::string>& commandLine) {
  // From the very start, so that an end asked for during start-up still finishes a recording.
  CatchEndSignals();
  std::error_code noFolder;
  startFolder = std::filesystem::current_path(noFolder).string();
  std::vector<std::string> arguments = commandLine;
  SetProgramFile(arguments.empty() ? "Reelsp2" : arguments[0]);
  if (std::string name = LoadResString(148); !name.empty()) applicationName = name;
  RestoreDefaultSettings();
  // The pan-lock key's description has no default of its own: exports name it too.
  settings.LockPanDesc = LoadResString(112) + "F3";
  // The session comes before the command line, so that "-install" and "-uninstall" ask in
  // windows. Without a display the switches that need none still work, and a question nobody can
  // be asked changes nothing.
  int argc = 1;
  std::string name = programBaseName;
  char* argv[] = {name.data(), nullptr};
  // The display is looked at once: a display that answers a second look after failing the first
  // would otherwise end the program with 1 and no word.
  const std::string displayProblem = forms::Application::StartProblem();
  std::unique_ptr<forms::Application> application;
  if (displayProblem.empty()) application = std::make_unique<forms::Application>(argc, argv, applicationName);
  std::unique_ptr<forms::DialogPrompter> prompter = forms::PrompterOnScreen();
  // Started by the bus for a client, the recorder belongs to that client and takes no orders
  // from the command line.
  const bool automationStart = automation::TakeAutomationMarker(arguments);
  if (!automationStart) {
    if (auto exitCode = HandleCommandLine(arguments)) return *exitCode;
  }
  if (optionsFilePath.empty()) ImportNewerOptionsFile();
  LoadStateSettings();
  LoadKeySettings();

  if (!application) {
    std::fprintf(stderr, "%s: %s\n", programBaseName.c_str(), displayProblem.c_str());
    return 1;
  }

  const StartupOptions options = ApplyStartupOptions(arguments, settings, XWindowRect);
  if (options.registerOnly) {
    // Registered for the user: the bus starts this program when a client creates an object.
    automation::RegisterServer(automation::Reelsp2Application(), programPath);
    return 0;
  }
  removedTabs = options.removedTabs;
  InitUpdateCheckState(int64_t(std::time(nullptr)));
  CReelspanDlg dialog;
  dialog.closeAfterRecording = options.closeAfterRecording;
  dialog.OnInitDialog();
  UpdateChecker updates = dialog.MakeUpdateChecker();
  dialog.windowHidden = options.windowHidden || automationStart ? 1 : 0;

  // A recorder of a client's own is not the running recorder that second starts drive.
  instance::InstanceServer channel(kInstanceName);
  if (!automationStart) {
    channel.Answer = [&dialog](const std::string& request) { return AnswerInstanceRequest(dialog, request); };
    channel.Listen();
  }
  automation::ObjectServer server(automation::Reelsp2Application());
  std::unique_ptr<CReelspanDlgAutoProxy> proxy;
  if (automationStart) {
    server.Created = [&] { proxy = std::make_unique<CReelspanDlgAutoProxy>(dialog); };
    server.Invoke = [&proxy](const std::shared_ptr<automation::IncomingCall>& call) {
      if (proxy) proxy->Invoke(call);
    };
    // The release of the only object ends the recorder, a recording still running finished.
    server.Released = [&] {
      proxy.reset();
      if (!dialog.Ended()) dialog.EndProgram();
    };
    if (auto published = server.Publish(); !published) {
      std::fprintf(stderr, "%s\n", published.error().message.c_str());
      return 1;
    }
  }
  forms::Timer endWatch(100, true);
  endWatch.Tick = [&dialog] {
    if (endRequested.exchange(false) && !dialog.Ended()) dialog.OnEndSession();
  };

  forms::Application::OnSessionEnd([&dialog] {
    if (!dialog.Ended()) dialog.OnEndSession();
  });

  RegisterHotKeys(dialog);
  // A recorder started for automation stays hidden as "-hidden" does.
  if (options.recordAtStart) {
    if (dialog.windowHidden == 0) {
      dialog.SetState(forms::WindowState::Minimized);
      dialog.ShowWithoutActivating();
    }
    dialog.OnStartStop();
  }
  if (dialog.windowHidden == 0 && !dialog.Ended() && !dialog.Visible()) dialog.Show();
  if (!dialog.Ended()) application->Run();

  if (dialog.RecordState() != Stopped) dialog.OnStartStop();
  UnregisterHotKeys(dialog);
  SaveStateSettings();
  SaveKeySettings();
  if (!optionsFilePath.empty()) WriteOptionsFile(true, &optionsFilePath);
  return 0;
}

}  // namespace reelsp2
