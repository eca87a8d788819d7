#pragma once
// One running copy of a program per user. The first copy answers on a local socket in the
// user's runtime folder; a later copy finds it there, asks it to come to the front and ends.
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
