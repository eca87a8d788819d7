#pragma once
// The channel between copies of a program run by one user: the first copy answers on a local
// socket in the user's private runtime folder, and later copies ask it things, a line of text
// each. Both ends check that the other runs as the same user; nobody else gets an answer.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace instance {

// $XDG_RUNTIME_DIR when it is a folder of the user's own that nobody else may enter (mode
// 0700), else /tmp/runtime-<uid> made or found so; "" when neither can be had.
std::string ChannelFolder();

class InstanceServer {
 public:
  // name: the program's own, the same in every copy.
  explicit InstanceServer(const std::string& name);
  ~InstanceServer();
  InstanceServer(const InstanceServer&) = delete;
  InstanceServer& operator=(const InstanceServer&) = delete;

  // Starts answering; false when another copy answers already or there is no private folder.
  // Needs the program's event loop to answer.
  bool Listen();
  // Runs on the user-interface thread for each request line; its result is the answer line.
  std::function<std::string(const std::string& request)> Answer;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

class InstanceClient {
 public:
  // The copy answering under name, when one runs as this user; null otherwise.
  static std::unique_ptr<InstanceClient> Connect(const std::string& name);
  ~InstanceClient();
  InstanceClient(const InstanceClient&) = delete;
  InstanceClient& operator=(const InstanceClient&) = delete;

  // The answer to one request; nothing when the other copy does not answer in time.
  std::optional<std::string> Ask(const std::string& request);
  // A request whose answer is not awaited; false when it could not be sent.
  bool Tell(const std::string& request);

 private:
  struct Impl;
  explicit InstanceClient(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_impl;
};

}  // namespace instance
