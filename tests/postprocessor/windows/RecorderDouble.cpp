// A stand-in for the screen recorder that the session bus starts in its place: it serves one
// automation object as the recorder does, writes every call it gets to a log and answers frame
// requests as told, so a test can read what vesk32 asked of the recorder and in which order.
//
// Environment: RECORDER_DOUBLE_LOG, the log file (lines "<pid> <member>[ <value>]");
// RECORDER_DOUBLE_MODE, "accept" (the default), "refuse:N" (the Nth frame request and all later
// ones are refused), "die:N" (the process ends at the Nth frame request without answering) or
// "absent" (the process ends at once, as a recorder that cannot start).
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/automation/AutomationServer.h"
#include "platform/automation/Reelsp2Application.h"

namespace {

using namespace automation;

std::string ValueText(const Value& value) {
  std::ostringstream out;
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) out << (v ? "True" : "False");
        else if constexpr (std::is_same_v<T, int16_t>) out << static_cast<int>(v);
        else if constexpr (!std::is_same_v<T, std::monostate>) out << v;
      },
      value);
  return out.str();
}

void Log(const std::string& line) {
  const char* path = std::getenv("RECORDER_DOUBLE_LOG");
  if (path == nullptr) return;
  std::ofstream(path, std::ios::app) << ::getpid() << " " << line << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const std::string mode = std::getenv("RECORDER_DOUBLE_MODE") ? std::getenv("RECORDER_DOUBLE_MODE") : "accept";
  const size_t colon = mode.find(':');
  const std::string kind = mode.substr(0, colon);
  const int at = colon == std::string::npos ? 0 : std::atoi(mode.c_str() + colon + 1);
  // A recorder that is installed but does not start.
  if (kind == "absent") return 1;
  int state = 0;  // 0 idle, 1 recording, 2 paused
  int frameRequests = 0;

  ObjectServer server(Reelsp2Application());
  server.Created = [] { Log("Create"); };
  server.Released = [] {
    Log("Release");
    QCoreApplication::quit();
  };
  server.Invoke = [&](const std::shared_ptr<IncomingCall>& call) {
    const Member& member = call->member();
    std::string line = member.name;
    if (!call->arguments().empty()) line += " " + ValueText(call->arguments()[0]);
    Log(line);
    switch (member.dispid) {
      case kPauseRec:
        call->Reply(int16_t(state));
        state = 2;
        return;
      case kStopRec:
        call->Reply(int16_t(state == 0 ? 0 : 1));
        state = 0;
        return;
      case kCaptureSingleFrame:
        ++frameRequests;
        if (kind == "die" && frameRequests >= at) ::_exit(1);
        call->Reply(state == 2 && !(kind == "refuse" && frameRequests >= at));
        return;
      default:
        if (member.type == VarType::Empty || call->access() == Access::Put) return call->Reply();
        return call->Reply(int16_t(0));
    }
  };
  if (auto published = server.Publish(); !published) {
    std::fprintf(stderr, "%s\n", published.error().message.c_str());
    return 1;
  }
  return application.exec();
}
