#pragma once
// The Export menu of a plot window: "to File" and "to Excel" write what the window shows to
// "windowN.dat", as one table where every curve has the first curve's x values, else as the blocks
// of the side file.
#include <cstdint>

namespace vesk {

// The table of window w's Time Series and Dam Releases curves written to "windowN.dat" and shown
// or offered; result 1 (nothing shown) when the table does not apply, 0 when it was written.
void ExportCurveTable(int w, int16_t& result);

// The command of window w, once it is the current window; toExcel 1 for "to Excel".
void ExportWindowData(int w, int16_t toExcel);

}  // namespace vesk
