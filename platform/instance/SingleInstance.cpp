/*
 * Decides at start-up whether this copy of the program serves its display or hands over to one
 * already there. EarlierInstanceFound first tries to reach an existing copy and sends it
 * "activate"; failing that, it sets up an InstanceServer whose Answer calls Activate. The channel
 * name is fixed in the constructor from the program name and display variables, so copies on
 * different displays do not meet.
 */
#include "platform/instance/SingleInstance.h"

#include <cctype>
#include <cstdlib>

#include "platform/instance/InstanceChannel.h"

namespace instance {

std::string SingleInstance::ChannelName(const std::string& name, const char* display, const char* waylandDisplay) {
  std::string which = display != nullptr && *display != '\0' ? display : waylandDisplay != nullptr ? waylandDisplay : "";
  if (which.empty()) return name;
  const size_t colon = which.rfind(':');
  // The dot counts only after the last colon: ":1.0" becomes ":1" and the channel "tez@_1", while
  // the dots of a host name before the colon stay.
  if (const size_t dot = which.rfind('.'); colon != std::string::npos && dot != std::string::npos && dot > colon) {
    which.erase(dot);
  }
  std::string channel = name + "@";
  for (char c : which) channel += std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ? c : '_';
  return channel;
}

struct SingleInstance::Impl {
  std::string name;
  std::unique_ptr<InstanceServer> server;
};

SingleInstance::SingleInstance(const std::string& name) : m_impl(std::make_unique<Impl>()) {
  m_impl->name = ChannelName(name, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::EarlierInstanceFound() {
  if (auto earlier = InstanceClient::Connect(m_impl->name)) {
    earlier->Tell("activate");
    return true;
  }
  m_impl->server = std::make_unique<InstanceServer>(m_impl->name);
  // Activate is looked up when a request arrives, so it may be set after this call.
  m_impl->server->Answer = [this](const std::string& request) {
    if (request == "activate" && Activate) Activate();
    return std::string();
  };
  if (m_impl->server->Listen()) return false;
  m_impl->server.reset();
  // Another copy started at the same moment and answers now; without a private folder this copy
  // simply runs on its own.
  if (auto earlier = InstanceClient::Connect(m_impl->name)) {
    earlier->Tell("activate");
    return true;
  }
  return false;
}

}  // namespace instance
