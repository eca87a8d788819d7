#pragma once
// Redraws the portfolio's plot windows as a whole, as PLOT does at its end.
namespace vesk {

// Each window's type from the items (the last item of a window decides), each window shown or
// hidden by its type at its stored place with events muted, then every used window drawn on the
// screen with its data read again.
void ReplotAllWindows();

}  // namespace vesk
