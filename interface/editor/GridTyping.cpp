/*
 * Rebuilds the current cell's text on every key from what has been typed since the cell became
 * current, so CellBecameCurrent must run on each move.
 */
#include "interface/editor/GridTyping.h"

namespace tez {

namespace {
constexpr int kBackspace = 8;
}

void CellBecameCurrent(CellTyping& typing, const forms::FlexGrid& grid) {
  typing.typedCellText.clear();
  typing.priorCellText = grid.TextMatrix(grid.Row(), grid.Col());
}

void TypeIntoGridCell(CellTyping& typing, forms::FlexGrid& grid, int keyAscii) {
  std::string text = typing.typedCellText;
  if (keyAscii != kBackspace) {
    text += static_cast<char>(keyAscii);
  } else if (!text.empty()) {
    text.pop_back();
  } else if (!typing.priorCellText.empty()) {
    text = typing.priorCellText.substr(0, typing.priorCellText.size() - 1);
  }
  grid.SetTextMatrix(grid.Row(), grid.Col(), text);
  typing.typedCellText = text;
  // Backspace on "12.5" leaves "12." as typed text; the next one gives "12".
  typing.priorCellText.clear();
}

}  // namespace tez
