#pragma once
// Typing into the current cell of a grid, shared by the input editor's concentration grid and the
// grid cell picker: the first key replaces the cell's text, and a first Backspace shortens it.
#include <string>

#include "platform/forms/FlexGrid.h"

namespace tez {

struct CellTyping {
  std::string typedCellText;  // typed since the cell became current
  std::string priorCellText;  // the cell's text when it became current
};

// The one typing state, of whichever grid the user types into.
inline CellTyping gridTyping;

// The grid's current cell has become another one.
void CellBecameCurrent(CellTyping& typing, const forms::FlexGrid& grid);

// One key into the grid's current cell.
void TypeIntoGridCell(CellTyping& typing, forms::FlexGrid& grid, int keyAscii);

}  // namespace tez
