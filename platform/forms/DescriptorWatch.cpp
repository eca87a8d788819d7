/*
 * Wraps a QSocketNotifier, whose activated signal runs Ready in the event loop of the thread that
 * created the watch.
 */
#include "platform/forms/DescriptorWatch.h"

#include <QSocketNotifier>

namespace forms {

struct DescriptorWatchHandle {
  DescriptorWatchHandle(int fd, QSocketNotifier::Type type) : notifier(fd, type) {}
  QSocketNotifier notifier;
};

DescriptorWatch::DescriptorWatch(int fd, Kind kind)
    : m_handle(std::make_unique<DescriptorWatchHandle>(
          fd, kind == Kind::Read ? QSocketNotifier::Read : QSocketNotifier::Write)) {
  QObject::connect(&m_handle->notifier, &QSocketNotifier::activated, [this] {
    // Notifications begin with construction, before the owner can have set Ready, so it is tested
    // at each one.
    if (Ready) Ready();
  });
}

DescriptorWatch::~DescriptorWatch() = default;

void DescriptorWatch::SetEnabled(bool enabled) { m_handle->notifier.setEnabled(enabled); }

}  // namespace forms
