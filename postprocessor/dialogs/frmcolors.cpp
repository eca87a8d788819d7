/*
 * Builds a grid of clickable cells and turns one modal showing into an optional cell number. A
 * click stores its number in m_picked and hides the form, which lets PickColor return it.
 */
#include "postprocessor/dialogs/frmcolors.h"

namespace vesk::dialogs {

namespace {

constexpr double kCellWidth = 495, kCellHeight = 375, kCellPitch = 360;
constexpr double kColumnLeft[3] = {600, 1080, 1560};

}  // namespace

frmcolors::frmcolors() : Form("frmcolors"), cmdcancel(*this, "Cancel") {
  SetCaption("Pick Category Color");
  SetFixedDialog(true);
  Move(0, 0, 4680, 7455);
  for (int j = 0; j < static_cast<int>(lblcolor.size()); ++j) {
    // Cells 0..14 run down three columns of five; cells 15..38 follow in rows of three.
    const bool basic = j <= 14;
    // Cell 7 gets column 1, row 2 and top 600 + 720 = 1320; cell 20 gets column 2, row 1 and top
    // 2400 + 360 = 2760.
    const int column = basic ? j / 5 : (j - 15) % 3;
    const int row = basic ? j % 5 : (j - 15) / 3;
    const double top = (basic ? 600 : 2400) + kCellPitch * row;
    lblcolor[static_cast<size_t>(j)] = std::make_unique<forms::Label>(*this, "");
    lblcolor[static_cast<size_t>(j)]->Move(kColumnLeft[column], top, kCellWidth, kCellHeight);
    lblcolor[static_cast<size_t>(j)]->Click = [this, j] {
      m_picked = j;
      Hide();
    };
  }
  cmdcancel.Move(3120, 4920, 975, 375);
  cmdcancel.Click = [this] { Hide(); };
}

std::optional<int> frmcolors::PickColor() {
  // Cancel just hides the form, so without this reset it would return the previous pick.
  m_picked.reset();
  ShowModal();
  return m_picked;
}

}  // namespace vesk::dialogs
