#include "platform/instance/SingleInstance.h"

#include "platform/instance/InstanceChannel.h"

namespace instance {

struct SingleInstance::Impl {
  std::string name;
  std::unique_ptr<InstanceServer> server;
};

SingleInstance::SingleInstance(const std::string& name) : m_impl(std::make_unique<Impl>()) {
  m_impl->name = name;
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::EarlierInstanceFound() {
  if (auto earlier = InstanceClient::Connect(m_impl->name)) {
    earlier->Tell("activate");
    return true;
  }
  m_impl->server = std::make_unique<InstanceServer>(m_impl->name);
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
