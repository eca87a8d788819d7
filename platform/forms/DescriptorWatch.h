#pragma once
// A file descriptor watched by the user-interface thread's event loop: Ready runs on that thread
// whenever the descriptor can be read (or written, when asked), so nothing waits on it there.
#include <functional>
#include <memory>

namespace forms {

struct DescriptorWatchHandle;

class DescriptorWatch {
 public:
  enum class Kind { Read, Write };
  DescriptorWatch(int fd, Kind kind);
  ~DescriptorWatch();
  DescriptorWatch(const DescriptorWatch&) = delete;
  DescriptorWatch& operator=(const DescriptorWatch&) = delete;

  void SetEnabled(bool enabled);
  std::function<void()> Ready;

 private:
  std::unique_ptr<DescriptorWatchHandle> m_handle;
};

}  // namespace forms
