#pragma once
// The "Plot Titles" dialog filled from one set of titles, shown, and read back into it: the
// window's plot, X and Y titles, or those of its hydrograph panel.
#include <functional>
#include <string>

namespace vesk::dialogs {

class frmtitles;

// One title and its flag: 1 = built by the program, 0 = the text as typed.
struct TitleSetting {
  std::string* text;
  double* useDefault;
};

struct TitleSet {
  TitleSetting plot, x, y;
};

// The window's own titles and those of its hydrograph panel.
TitleSet WindowTitles(int w);
TitleSet HydrographTitles(int w);

enum class TitleRow { Plot, X, Y };

// With events muted: each "Use Default" box mirrors its flag, each text box holds the title and is
// shown only when the title is typed.
void FillTitlesDialog(frmtitles& dialog, const TitleSet& titles);
// Unchecks the row's "Use Default" box with events live, so that its text box shows.
void OpenTitleForTyping(frmtitles& dialog, TitleRow row);

// Shows the dialog, stores the three choices (X, Y, then plot title; an empty text means the built
// title) and redraws the current window without reading its data again.
void EditTitles(frmtitles& dialog, const TitleSet& titles, const std::function<void()>& redraw);

}  // namespace vesk::dialogs
