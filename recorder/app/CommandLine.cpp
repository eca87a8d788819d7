/*
 * Decides whether this process ends at once with an exit code or goes on to start a recorder.
 * HandleCommandLine looks up the active window and a running recorder first, then tries the
 * switches that count only as the first argument, then the status query, and last passes the
 * request on to the running recorder. New settings travel through the State registry key, followed
 * by a reload command that says what changed; other requests are button presses or window actions.
 * An empty optional means that the process goes on.
 */
#include "recorder/app/CommandLine.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/screen/Display.h"
#include "platform/system/Process.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/app/RunningInstance.h"
#include "recorder/settings/RecorderSettings.h"
#include "recorder/settings/RegistryHelpers.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "-newwin" and a control switch act on the running recorder; nothing when none is given.
std::optional<int> ControlNewWindow(const std::vector<std::string>& arguments, RunningInstance& running) {
  const auto has = [&](const char* option) { return FindArgument(arguments, option) != 0; };
  // The running recorder's state is judged by its button captions, compared with the strings this
  // process loads itself, so both must have the same texts. When no caption matches, nothing is
  // pressed and the exit code is still 0.
  const auto caption = [&](int item, int string) { return RunningCaption(running, item) == LoadResString(string); };
  if (has("-start")) {
    // "-start" also continues a paused recording: when the first button does not offer string 124,
    // the second is tried for string 126, the caption "-resume" looks for.
    if (caption(kCmdStartStop, 124)) PressItem(running, kCmdStartStop);
    else if (caption(kCmdPauseResume, 126)) PressItem(running, kCmdPauseResume);
  } else if (has("-stop")) {
    if (caption(kCmdStartStop, 123)) PressItem(running, kCmdStartStop);
  } else if (has("-pause")) {
    if (caption(kCmdPauseResume, 125) || caption(kCmdPauseResume, 127)) PressItem(running, kCmdPauseResume);
  } else if (has("-resume")) {
    if (caption(kCmdPauseResume, 126)) PressItem(running, kCmdPauseResume);
  } else if (has("-hide")) {
    ShowRunning(running, "hide");
  } else if (has("-show")) {
    ShowRunning(running, "show");
  } else if (has("-minimize")) {
    ShowRunning(running, "minimize");
  } else if (has("-restore")) {
    ShowRunning(running, "restore");
  } else if (has("-exit")) {
    PressItem(running, kCmdClose);
  } else {
    // With "-newwin" alone the caller gets nothing back, so this process starts a recorder beside
    // the running one.
    return std::nullopt;
  }
  return 0;
}

// The value of a switch written into the State key, then the running recorder told to reload it.
void SendSwitchValue(RunningInstance& running, const std::vector<std::string>& arguments, const char* option,
                     const char* valueName, int what) {
  const size_t at = FindArgument(arguments, option);
  if (at == 0) return;
  // Only the character after a two-character option counts: "-i+" writes 1, "-i-" and a bare "-i"
  // write 0. The write must come before the command, which carries just the number of what to
  // reload.
  WriteRegDword(RecorderSettingsKey("State"), valueName, arguments[at].size() > 2 && arguments[at][2] == '+' ? 1 : 0);
  SendCommand(running, kCmdReload, what);
}

void RecordInRunning(const std::vector<std::string>& arguments, RunningInstance& running, bool fromBrowser,
                     uint32_t foregroundWindow) {
  // In any state but 1 the file, sound and area switches are ignored and only the pause/resume
  // button is pressed.
  if (running.state != 1) {
    PressItem(running, kCmdPauseResume);
    return;
  }
  if (const size_t a = FindArgument(arguments, "-a"); a != 0) {
    // The file name is the first later argument without a leading dash, not necessarily the next
    // one: "-a -s+ clip.avi" gives clip.avi. Without one, the stored name stays.
    for (size_t i = a + 1; i < arguments.size(); ++i) {
      if (arguments[i].rfind('-', 0) == 0) continue;
      WriteRegString(RecorderSettingsKey("State"), arguments[i], "AVIFileName");
      SendCommand(running, kCmdReload, 1);
      break;
    }
  }
  SendSwitchValue(running, arguments, "-i", "IncFilename", 2);
  SendSwitchValue(running, arguments, "-s", "RecSound", 3);
  if (fromBrowser) {
    SendCommand(running, kCmdTakeWindow, foregroundWindow);
    const size_t x = FindArgument(arguments, "-hwx"), y = FindArgument(arguments, "-hwy");
    const size_t w = FindArgument(arguments, "-w"), h = FindArgument(arguments, "-h");
    // The area is sent only when all four numbers are given, so a partial set leaves the stored
    // area alone. "-h" cannot pick up "-hwx120", because a letter follows the "h".
    if (x != 0 && y != 0 && w != 0 && h != 0) {
      const std::string key = RecorderSettingsKey("State");
      // The number follows the switch without a space, so the offset skips the switch itself: 4
      // characters turn "-hwx120" into 120, and 2 turn "-w640" into 640.
      WriteRegDword(key, "RelStartX", int32_t(std::atoi(arguments[x].c_str() + 4)));
      WriteRegDword(key, "RelStartY", int32_t(std::atoi(arguments[y].c_str() + 4)));
      WriteRegDword(key, "Width", int32_t(std::atoi(arguments[w].c_str() + 2)));
      WriteRegDword(key, "Height", int32_t(std::atoi(arguments[h].c_str() + 2)));
      SendCommand(running, kCmdReload, 4);
    }
  }
  // Pressed last, so that the reload commands for file, sound and area go out before the recording
  // starts.
  PressItem(running, kCmdStartStop);
}

}  // namespace

SelfSetup& SelfSetupSteps() {
  // One shared object, created empty on the first call; functions assigned through the returned
  // reference are the ones Install and Uninstall run.
  static SelfSetup steps;
  return steps;
}

namespace {

int Install(const std::vector<std::string>& arguments) {
  const SelfSetup& steps = SelfSetupSteps();
  if (!steps.SelfInstall) {
    base::MsgBox("This copy of " + applicationName + " cannot install itself.", base::MsgButtons::OK,
                 base::MsgIcon::Exclamation, applicationName);
    return 1;
  }
  // A recorder that is still running is told to close and given half a second before the
  // installation begins.
  if (RunningInstance running = QueryRunningInstance(); running.channel) {
    PressItem(running, kCmdClose);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  std::string folder = programFolder;
  // A lone "/" keeps its separator, since cutting it would leave an empty folder name.
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (!steps.SelfInstall(folder, arguments.size() >= 3 ? &arguments[2] : nullptr)) return 1;
  // An options file shipped beside the program becomes the user's settings, once.
  if (ImportOptionsFile()) std::remove(DefaultOptionsFilePath().c_str());
  return 0;
}

int Uninstall() {
  const SelfSetup& steps = SelfSetupSteps();
  // Without the removal the uninstaller must not go on: it deletes the files after exit code 0.
  if (!steps.SelfUninstall) {
    base::MsgBox("This copy of " + applicationName + " cannot remove itself.", base::MsgButtons::OK,
                 base::MsgIcon::Exclamation, applicationName);
    return 1;
  }
  if (base::MsgBox(LoadResString(129), base::MsgButtons::YesNo, base::MsgIcon::Question, applicationName) !=
      base::MsgResult::Yes) {
    return 1;
  }
  steps.SelfUninstall();
  return 0;
}

}  // namespace

std::optional<int> HandleOptionsFileSwitches(const std::vector<std::string>& arguments) {
  // The switches here must match the whole of argument 1, unlike those looked up with
  // FindArgument, which may stand anywhere and carry a suffix.
  if (arguments.size() < 2) return std::nullopt;
  const std::string& first = arguments[1];
  if (first == "-install") return Install(arguments);
  if (first == "-uninstall") return Uninstall();
  if (first == "-dumpopts") return ExportOptionsFile() ? 0 : 1;
  if (first == "-readopts") return ImportOptionsFile() ? 0 : 1;
  if (first == "-initfrom" && arguments.size() >= 3) {
    const std::string& named = arguments[2];
    // A relative name is joined to startFolder, the rest are taken as they are. The path is set
    // before the read, which gets its address, and so has to be cleared again when the read fails.
    optionsFilePath = named.rfind('/', 0) == 0 || startFolder.empty() ? named : base::JoinPath(startFolder, named);
    // The run then takes its settings from the registry: the user is told that the file named
    // was not used, and why.
    if (std::string why; ReadOptionsFile(&optionsFilePath, &why) == 0) {
      base::MsgBox(why, base::MsgButtons::OK, base::MsgIcon::Exclamation, applicationName);
      optionsFilePath.clear();
    }
  }
  return std::nullopt;
}

size_t FindArgument(const std::vector<std::string>& arguments, const std::string& option) {
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // rfind from position 0 tests the beginning only. Index 0 is the program and is not searched,
    // which leaves 0 free to mean "not found".
    if (a.rfind(option, 0) == 0 && (a.size() == option.size() || !IsAsciiLetter(a[option.size()]))) return i;
  }
  return 0;
}

std::optional<int> HandleCommandLine(const std::vector<std::string>& arguments) {
  uint32_t foregroundWindow = 0;
  // Read before a message box or a started copy can become the active window; RecordInRunning
  // later hands this window to the recorder. It stays 0 without a display.
  if (auto display = screen::Display::Open()) foregroundWindow = display.value()->ActiveWindow();
  RunningInstance running = QueryRunningInstance();
  if (auto exitCode = HandleOptionsFileSwitches(arguments)) return exitCode;

  if (FindArgument(arguments, "-getstat") != 0) {
    WriteRegDword(RecorderSettingsKey("State"), "Status", running.state);
    return running.state;
  }
  // An installation's own start of the installed recorder goes on to start it.
  if (FindArgument(arguments, "-install") != 0) return std::nullopt;
  if (FindArgument(arguments, "-newwin") != 0) {
    if (!running.channel) return std::nullopt;
    return ControlNewWindow(arguments, running);
  }

  const bool fromBrowser = StartedFromWebBrowser();
  const bool record = FindArgument(arguments, "-rec") != 0;
  if (fromBrowser && !running.channel) {
    // A copy of its own, which the browser does not wait for; this process then drives it.
    std::vector<std::string> copy{programPath};
    // The copy gets no other switch: file, sound and area stay in this process, which sends them
    // through RecordInRunning once the copy answers.
    if (record) copy.push_back("-na");
    sys::StartProgram(copy);
    // Waits at most 25 times 50 ms, or 1.25 seconds. If no copy has answered by then, this process
    // goes on as a recorder itself.
    for (int i = 0; i < 25 && !running.channel; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      running = QueryRunningInstance();
    }
  }
  if (!running.channel) return std::nullopt;

  if (record) {
    RecordInRunning(arguments, running, fromBrowser, foregroundWindow);
  } else if (FindArgument(arguments, "-stop") != 0) {
    // In state 1 the start/stop button would begin a recording, as it does for "-rec", so another
    // item is pressed then.
    PressItem(running, running.state == 1 ? kCmdPlay : kCmdStartStop);
  } else if (running.state == 1 && FindArgument(arguments, "-na") == 0) {
    ShowRunning(running, "restore");
  }
  return 0;
}

}  // namespace reelsp2
