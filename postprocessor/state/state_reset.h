#pragma once
// Every object of program state registers here how to go back to its start values, so that
// ResetProgramState() can do it for all of them (tests call it before each case).
#include <functional>
#include <vector>

namespace vesk {

class StateReset {
 public:
  // Registers state; a reset assigns it a value-initialised object, that is, its start values.
  template <class State>
  explicit StateReset(State& state) {
    Resets().push_back([&state] { state = State{}; });
  }

  static void ResetAll() {
    for (const auto& reset : Resets()) reset();
  }

 private:
  static std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
  }
};

inline void ResetProgramState() { StateReset::ResetAll(); }

}  // namespace vesk
