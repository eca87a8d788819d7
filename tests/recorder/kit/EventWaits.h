#pragma once
// Waiting on the dialog's thread in the tests that run on a display: what the keys, the window
// manager and the capture post arrives only while events are let run.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/forms/Application.h"
#include "tests/support/Await.h"

// Lets events run until done holds; false when it never held.
inline bool Await(const std::function<bool()>& done) { return testsupport::Await(done, forms::Application::DoEvents); }

// Lets events run for a fifth of a second.
inline void Settle() {
  for (int i = 0; i < 20; ++i) {
    forms::Application::DoEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}
