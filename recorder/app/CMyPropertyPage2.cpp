/*
 * Keeps the recording area and the window and frame choices in step with the shared settings.
 * Typed numbers are taken when a field loses the focus, and a changed area is passed on to the
 * dialog's notes through AreaChanged. Refresh goes the other way with ignoreEvents raised, but it
 * also corrects settings: it may round the size and replace a window choice that has no button.
 * The pick buttons hand over to functions that work on the whole dialog.
 */
#include "recorder/app/CMyPropertyPage2.h"

#include <limits>

#include "platform/forms/ScopedFlag.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/app/PageFields.h"
#include "recorder/app/ScreenAreaPicks.h"
#include "recorder/notes/ScreenNotes.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace {

// These bounds span the whole int32_t range, so the range check refuses no number that fits.
// Negative positions are thus let through, and sizes are left to AreaSize.
constexpr int32_t kAny = std::numeric_limits<int32_t>::min();
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

}  // namespace

CMyPropertyPage2::CMyPropertyPage2(CReelspanDlg& dialog)
    : TabPage(dialog, LoadResString(141), "Screen_Area"),
      lblLeft(Window(), "Left:"),
      lblTop(Window(), "Top:"),
      lblWidth(Window(), "Width:"),
      lblHeight(Window(), "Height:"),
      txtLeft(Window()),
      txtTop(Window()),
      txtWidth(Window()),
      txtHeight(Window()),
      cmdSelectRegion(Window(), "Select &Region"),
      cmdSelectWindow(Window(), "Select Wi&ndow"),
      lblWindow(Window(), "While recording, the main window:"),
      opt1047(Window(), "stays as it is"),
      opt1048(Window(), "is minimised"),
      opt1050(Window(), "is hidden (shown while paused)"),
      chkShowRect(Window(), "&Frame the area while recording"),
      chkBlinkRect(Window(), "&Blink the frame while paused"),
      chkLayered(Window(), "Capture la&yered windows"),
      m_dialog(dialog) {
  Window().SetTwipsPerUnit(15);
  forms::Label* labels[] = {&lblLeft, &lblTop, &lblWidth, &lblHeight};
  forms::TextBox* boxes[] = {&txtLeft, &txtTop, &txtWidth, &txtHeight};
  for (int i = 0; i < 4; ++i) {
    // Two fields to a row: the height has i = 3, so row 1 and column 1, which puts its label at 12
    // + 120 = 132 and 14 + 28 = 42.
    const int row = i / 2, column = i % 2;
    labels[i]->Move(12 + column * 120, 14 + row * 28, 50, 18);
    boxes[i]->Move(62 + column * 120, 12 + row * 28, 60, 22);
  }
  cmdSelectRegion.Move(264, 10, 128, 24);
  cmdSelectWindow.Move(264, 40, 128, 24);
  lblWindow.Move(12, 74, 260, 18);
  opt1047.Move(20, 92, 260, 20);
  opt1048.Move(20, 112, 260, 20);
  opt1050.Move(20, 132, 260, 20);
  chkShowRect.Move(12, 158, 380, 20);
  chkBlinkRect.Move(12, 176, 380, 20);
  chkLayered.Move(12, 194, 380, 20);

  txtLeft.LostFocus = [this] {
    if (ignoreEvents) return;
    if (auto v = ReadIntField(txtLeft, settings.StartX, kAny, kMost)) settings.StartX = *v;
    // Runs even when no number was read. The area is then built from the unchanged settings.
    AreaChanged();
  };
  txtTop.LostFocus = [this] {
    if (ignoreEvents) return;
    if (auto v = ReadIntField(txtTop, settings.StartY, kAny, kMost)) settings.StartY = *v;
    AreaChanged();
  };
  // Width and height share one handler body. The pointers are copied out of the pair because the
  // list and its pairs end with the loop, while the controls and settings they point to live on.
  for (const auto& field : {std::pair{&txtWidth, &settings.Width}, std::pair{&txtHeight, &settings.Height}}) {
    forms::TextBox* const box = field.first;
    auto* const size = field.second;
    box->LostFocus = [this, box, size] {
      if (ignoreEvents) return;
      const auto typed = ReadIntField(*box, *size, kAny, kMost);
      if (!typed) return;
      // AreaSize may return nothing, and then the old size stays. The box is rewritten in both
      // cases, so it shows the stored size and not the typed one where they differ.
      if (const auto rounded = AreaSize(*typed)) *size = *rounded;
      box->SetText(std::to_string(*size));
      AreaChanged();
    };
  }
  opt1047.Click = [this] { SetWndHide(1047); };
  opt1048.Click = [this] { SetWndHide(1048); };
  opt1050.Click = [this] { SetWndHide(1050); };
  chkShowRect.Click = [this] {
    if (!ignoreEvents) settings.ShowRect = chkShowRect.Value();
  };
  chkBlinkRect.Click = [this] {
    if (!ignoreEvents) settings.BlinkRect = chkBlinkRect.Value();
  };
  chkLayered.Click = [this] {
    if (!ignoreEvents) settings.UseLayeredCapture = chkLayered.Value();
  };
  cmdSelectRegion.Click = [this] { OnSelectRegion(m_dialog, [] {}); };
  cmdSelectWindow.Click = [this] { OnSelectWindow(m_dialog, [] {}); };
  Refresh();
}

void CMyPropertyPage2::SetWndHide(int32_t id) {
  if (!ignoreEvents) settings.WndHide = id;
}

void CMyPropertyPage2::AreaChanged() {
  // The rectangle is given by its edges, not its size: a left of 100 with a width of 320 makes a
  // right edge of 420.
  m_dialog.notes.MoveNotesWithArea({settings.StartX, settings.StartY, settings.StartX + settings.Width,
                     settings.StartY + settings.Height},
                    false);
}

void CMyPropertyPage2::Refresh() {
  forms::ScopedFlag guard(ignoreEvents, true);
  // The rounded sizes are written back to the settings, so the recording area itself changes and
  // not just the text shown. This comes before the boxes are filled so that they show the result.
  if (settings.SizeMult4 != 0) {
    settings.Width = ToMultipleOf4(settings.Width);
    settings.Height = ToMultipleOf4(settings.Height);
  }
  txtLeft.SetText(std::to_string(settings.StartX));
  txtTop.SetText(std::to_string(settings.StartY));
  txtWidth.SetText(std::to_string(settings.Width));
  txtHeight.SetText(std::to_string(settings.Height));
  // The page has no button 1049: that value, as any other without one, becomes 1048.
  if (settings.WndHide != 1047 && settings.WndHide != 1050) settings.WndHide = 1048;
  // All three are cleared first, then the one that matches is set. The correction above guarantees
  // that one does.
  for (forms::OptionButton* o : {&opt1047, &opt1048, &opt1050}) o->SetValue(false);
  (settings.WndHide == 1047 ? opt1047 : settings.WndHide == 1048 ? opt1048 : opt1050).SetValue(true);
  chkShowRect.SetValue(settings.ShowRect != 0 ? 1 : 0);
  chkBlinkRect.SetValue(settings.BlinkRect != 0 ? 1 : 0);
  chkLayered.SetValue(settings.UseLayeredCapture != 0 ? 1 : 0);
}

}  // namespace reelsp2
