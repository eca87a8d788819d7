#pragma once
// The screen-area tab's Select Region and Select Window commands: the recording area picked on
// the screen. done runs when the user has chosen or cancelled.
#include <functional>

namespace reelsp2 {

class CReelspanDlg;

void OnSelectRegion(CReelspanDlg& dialog, std::function<void()> done);
void OnSelectWindow(CReelspanDlg& dialog, std::function<void()> done);

}  // namespace reelsp2
