#pragma once
// Work handed to the user-interface thread from any thread: it runs there from the event loop,
// after what that thread is doing now, in the order posted.
#include <functional>

namespace forms {

void PostToUiThread(std::function<void()> task);

}  // namespace forms
