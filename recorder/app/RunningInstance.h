#pragma once
// A recorder that runs already, seen from a starting one: found over the user's own instance
// channel, its state read back from its button captions, its buttons pressed and its settings
// reloaded by command.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/instance/InstanceChannel.h"

namespace reelsp2 {

class CReelspanDlg;

// The channel's name.
inline constexpr const char* kInstanceName = "Reelsp2";

struct RunningInstance {
  std::unique_ptr<instance::InstanceClient> channel;  // null when no recorder runs
  int state = 0;  // 0 none, 1 idle, 2 recording, 3 paused: the "Status" values
};

RunningInstance QueryRunningInstance();
// The caption of a button of the running recorder; "" when it does not answer.
std::string RunningCaption(RunningInstance& running, int item);
// Posts the command: it runs there after this call returns.
void PressItem(RunningInstance& running, int item);
// Runs the command there and waits until it has run.
void SendCommand(RunningInstance& running, int command, int64_t lParam);
// "hide", "show", "minimize" or "restore" (restored and brought to the front).
void ShowRunning(RunningInstance& running, const std::string& how);

// What the running recorder answers on the channel: its captions, commands and window.
std::string AnswerInstanceRequest(CReelspanDlg& dialog, const std::string& request);

// The parent process is a web browser.
bool StartedFromWebBrowser();
bool IsWebBrowserName(const std::string& executable);

}  // namespace reelsp2
