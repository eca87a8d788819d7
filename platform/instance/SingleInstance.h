#pragma once
// One running copy of a program per user and display. The first copy answers on a local socket
// in the user's runtime folder; a later copy on the same display finds it there, asks it to come
// to the front and ends. A copy on another display (another X server or session of the user) runs
// as its own instance: the first copy's window could not come to the front where the user looks.
#include <functional>
#include <memory>
#include <string>

namespace instance {

class SingleInstance {
 public:
  // name: the program's own, the same in every copy ("tez").
  explicit SingleInstance(const std::string& name);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // The channel's name: the program's, and the display's ($DISPLAY, else $WAYLAND_DISPLAY) without
  // its screen number (":1" and ":1.0" are one display) and with only letters, digits, "." and "-".
  static std::string ChannelName(const std::string& name, const char* display, const char* waylandDisplay);

  // True when an earlier copy answered and has been asked to come to the front; otherwise this
  // copy answers the later ones from now on. Needs the program's event loop to answer.
  bool EarlierInstanceFound();

  // Runs in the copy that answers, each time a later copy starts.
  std::function<void()> Activate;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace instance
