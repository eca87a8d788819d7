/*
 * Shows the model grid as a table, one row per layer and one column per segment, where the user
 * marks cells and may type a number into them. While the form is open, the marks live only in the
 * table's cell colours and texts. Loading sizes the table, then the chosen option's handler sets
 * widths and heights and paints the stored selection. Drags and keys change colour and text; OK
 * turns both into GCSel, while Cancel leaves GCSel alone.
 */
#include "interface/editor/frmGrid.h"

#include <algorithm>
#include <cmath>

#include "interface/ProgramSettings.h"
#include "interface/editor/GridTyping.h"
#include "interface/helpers/FormParts.h"
#include "interface/modelfiles/FieldWriters.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/forms/MousePointer.h"

namespace tez {
namespace {

constexpr double kMargin = 100;

// Holds the grid's drawing off for a bulk change and draws once at the end.
class HeldDrawing {
 public:
  explicit HeldDrawing(forms::FlexGrid& grid) : m_grid(grid) { m_grid.SetRedraw(false); }
  ~HeldDrawing() { m_grid.SetRedraw(true); }
  // A copy would turn drawing back on at its end while the first holder is still changing cells.
  HeldDrawing(const HeldDrawing&) = delete;
  HeldDrawing& operator=(const HeldDrawing&) = delete;

 private:
  forms::FlexGrid& m_grid;
};

}  // namespace

frmGrid::frmGrid(ModelDescription& model, ProgramSettings& settings)
    : m_description(model), m_settings(settings) {
  form.SetCaption("W2 Grid");
  form.SetInnerSize(9000, 5400);
  grdGrid = std::make_unique<forms::FlexGrid>(form);
  grdGrid->SetToolTipText("Select cells by dragging cursor in gridded area.");
  fraScaleMode = Frame(form, "Grid cells:", 2040, 4800, 2400, 500, m_captions);
  optStd = Option(*fraScaleMode, "uniform", 120, 240, 1000);
  optBath = Option(*fraScaleMode, "to scale", 1200, 240, 1100);
  cmdClear = Button(form, "Clear &Selections", 120, 4920, 1815, 375);
  cmdOK = Button(form, "&OK", 6000, 4920, 1215, 375);
  cmdCancel = Button(form, "&Cancel", 7320, 4920, 1215, 375);
  forms::FontSpec bold = cmdCancel->Font();
  bold.bold = true;
  cmdCancel->SetFont(bold);

  // The handlers come after the last control, since Form_Resize places the buttons and the frame
  // as well as the grid.
  form.Resize = [this] { Form_Resize(); };
  optStd->Click = [this] { optStd_Click(); };
  optBath->Click = [this] { optBath_Click(); };
  grdGrid->SelChange = [this] { grdGrid_SelChange(); };
  grdGrid->KeyPress = [this](int key) { grdGrid_KeyPress(key); };
  grdGrid->RowColChange = [this] { CellBecameCurrent(gridTyping, *grdGrid); };
  cmdClear->Click = [this] { cmdClear_Click(); };
  cmdOK->Click = [this] { cmdOK_Click(); };
  cmdCancel->Click = [this] { form.Unload(); };
}

frmGrid::~frmGrid() = default;

// Row k is layer k, but segment i sits in column i + 1, behind two fixed columns: column 2 is
// segment 1. A heading, a cell outside CWidth or one of zero width is not water.
bool frmGrid::Water(int row, int col) const {
  const ModelGrid& g = m_description.grid;
  return row >= 1 && col >= 2 && g.CWidth.InRange(col - 1, row) && g.CWidth(size_t(col - 1), size_t(row)) > 0;
}

void frmGrid::Form_Load() {
  forms::WaitPointer wait;
  const ModelGrid& g = m_description.grid;
  {
    HeldDrawing held(*grdGrid);
    grdGrid->SetRows(g.NLay + 1);
    grdGrid->SetCols(g.NCol + 2);
    grdGrid->SetFixedCols(2);
    grdGrid->SetColWidth(0, 250);
    grdGrid->SetColWidth(1, 650);
    grdGrid->SetRowHeight(0, 200);
    grdGrid->SetTextMatrix(0, 1, "top el-m");
    for (int j = 2; j <= g.NCol + 1; ++j) grdGrid->SetTextMatrix(0, j, std::to_string(j - 1));
    for (int k = 1; k <= g.NLay; ++k) {
      grdGrid->SetTextMatrix(k, 0, std::to_string(k));
      grdGrid->SetTextMatrix(k, 1, size_t(k) <= g.EL.Upper() ? base::FormatPattern(g.EL[size_t(k)], "#.##") : "");
    }
    for (int c = 0; c <= g.NCol + 1; ++c) grdGrid->SetColCentred(c);
  }
  // The grid needs its size before an option is set, as the option's handler divides that size
  // among the cells.
  Form_Resize();
  if (m_settings.gridCellMode == "uniform") {
    optStd->SetValue(true);
  } else {
    // Any mode but "uniform", such as the "bathymetry" that optBath_Click stores, means to scale.
    optBath->SetValue(true);
  }
}

void frmGrid::optStd_Click() {
  const ModelGrid& g = m_description.grid;
  {
    HeldDrawing held(*grdGrid);
    // A grid 8700 wide leaves 8700 - 250 - 650 - 250 = 7550, so 30 segments get round(251.67) =
    // 252 each.
    const double width = grdGrid->Width() - grdGrid->ColWidth(0) - grdGrid->ColWidth(1) - 250;
    for (int j = 2; j <= g.NCol + 1; ++j) grdGrid->SetColWidth(j, std::round(width / g.NCol));
    const double height = grdGrid->Height() - grdGrid->RowHeightOf(0) - 250;
    for (int k = 1; k <= g.NLay; ++k) grdGrid->SetRowHeight(k, std::round(height / g.NLay));
    PaintGridCells();
  }
  m_settings.gridCellMode = "uniform";
}

void frmGrid::optBath_Click() {
  const ModelGrid& g = m_description.grid;
  {
    HeldDrawing held(*grdGrid);
    double S = 0, H = 0;
    for (int i = 1; i <= g.NCol && size_t(i) <= g.DLX.Upper(); ++i) S += g.DLX[size_t(i)];
    for (int k = 1; k <= g.NLay && size_t(k) <= g.HLay.Upper(); ++k) H += g.HLay[size_t(k)];
    // Without a total length and height the divisions below would be by zero, so the sizes stay as
    // they are. A segment of 1000 in a total of 10000 gets a tenth of the width.
    if (S > 0 && H > 0) {
      const double width = grdGrid->Width() - grdGrid->ColWidth(0) - grdGrid->ColWidth(1) - 200;
      for (int j = 2; j <= g.NCol + 1; ++j) grdGrid->SetColWidth(j, std::round(width * g.DLX[size_t(j - 1)] / S));
      const double height = grdGrid->Height() - grdGrid->RowHeightOf(0) - 200;
      for (int k = 1; k <= g.NLay; ++k) grdGrid->SetRowHeight(k, std::round(height * g.HLay[size_t(k)] / H));
    }
    PaintGridCells();
  }
  m_settings.gridCellMode = "bathymetry";
}

void frmGrid::PaintGridCells() {
  // Once the form is shown, the table holds marks not yet in GCSel; a repaint after a resize or a
  // change of option would lay the stored selection over them.
  if (form.Visible()) return;
  const ModelGrid& g = m_description.grid;
  for (int i = 1; i <= g.NCol; ++i) {
    for (int k = 1; k <= g.NLay; ++k) {
      if (!g.CWidth.InRange(i, k) || !g.GCSel.InRange(i, k)) continue;
      if (g.CWidth(size_t(i), size_t(k)) == 0) grdGrid->SetCellBackColor(k, i + 1, kDryCell);
      const double share = g.GCSel(size_t(i), size_t(k));
      // -1 is not selected, 0 selected without a number, above 0 selected with its number shown.
      // This comes after the dry colour, so the selected colour wins.
      if (share != -1) grdGrid->SetCellBackColor(k, i + 1, kSelectedCell);
      if (share > 0) grdGrid->SetTextMatrix(k, i + 1, DefaultNumberText(share));
    }
  }
}

void frmGrid::grdGrid_SelChange() {
  m_gridSelBusy = true;
  {
    HeldDrawing held(*grdGrid);
    const int rows = grdGrid->Rows(), cols = grdGrid->Cols();
    const auto look = [&](int row, int col) -> CellLook& {
      return m_beforeDrag[size_t(row) * size_t(cols) + size_t(col)];
    };
    const size_t cells = size_t(rows) * size_t(cols);
    // The snapshot is taken while no drag is running and kept through one, so each step starts
    // from the cells as they were before the drag.
    if (!grdGrid->Dragging() || m_beforeDrag.size() != cells) {
      m_beforeDrag.assign(cells, CellLook{kWhiteCell, ""});
      for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) look(row, col) = {grdGrid->CellBackColor(row, col), grdGrid->TextMatrix(row, col)};
      }
    }
    const int c1 = std::min(grdGrid->Col(), grdGrid->ColSel()), c2 = std::max(grdGrid->Col(), grdGrid->ColSel());
    const int r1 = std::min(grdGrid->Row(), grdGrid->RowSel()), r2 = std::max(grdGrid->Row(), grdGrid->RowSel());
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < cols; ++col) {
        if (!Water(row, col)) continue;
        const CellLook& before = look(row, col);
        const bool inside = row >= r1 && row <= r2 && col >= c1 && col <= c2;
        const bool wasSelected = before.color == kSelectedCell;
        // The rectangle flips what it covers: a white cell becomes selected, and a selected one
        // holding 5 turns white and blank. When the rectangle shrinks away from it, it is selected
        // with 5 again.
        grdGrid->SetCellBackColor(row, col, inside != wasSelected ? kSelectedCell : kWhiteCell);
        grdGrid->SetTextMatrix(row, col, inside && wasSelected ? "" : before.text);
      }
    }
  }
  m_gridSelBusy = false;
}

void frmGrid::grdGrid_KeyPress(int keyAscii) {
  HeldDrawing held(*grdGrid);
  TypeIntoGridCell(gridTyping, *grdGrid, keyAscii);
  // Typing alone selects a cell. One that is not water is coloured too, but cmdOK_Click leaves it
  // at -1.
  grdGrid->SetCellBackColor(grdGrid->Row(), grdGrid->Col(), kSelectedCell);
}

void frmGrid::Form_Resize() {
  if (m_gridSelBusy) return;
  const double inner = form.ScaleHeight();
  {
    HeldDrawing held(*grdGrid);
    grdGrid->Move(kMargin, kMargin, std::max(form.Width() - 300.0, 1500.0),
                  std::max(inner - 350 - cmdOK->Height(), 1200.0));
  }
  forms::OptionButton& chosen = optStd->Value() ? *optStd : *optBath;
  // Turning the chosen option off and on again makes its handler share out the new size; with
  // neither chosen this is skipped.
  if (optStd->Value() || optBath->Value()) {
    chosen.SetValue(false);
    chosen.SetValue(true);
  }
  const double top = inner - cmdOK->Height() - kMargin;
  const double right = grdGrid->Left() + grdGrid->Width();
  cmdCancel->Move(right - cmdCancel->Width(), top, cmdCancel->Width(), cmdCancel->Height());
  cmdOK->Move(cmdCancel->Left() - kMargin - cmdOK->Width(), top, cmdOK->Width(), cmdOK->Height());
  cmdClear->Move(cmdClear->Left(), top, cmdClear->Width(), cmdClear->Height());
  fraScaleMode->Move(cmdClear->Left() + cmdClear->Width() + kMargin, top + cmdOK->Height() - fraScaleMode->Height(),
                     fraScaleMode->Width(), fraScaleMode->Height());
}

void frmGrid::cmdClear_Click() {
  HeldDrawing held(*grdGrid);
  for (int i = 1; i <= m_description.grid.NCol; ++i) {
    for (int k = 1; k <= m_description.grid.NLay; ++k) {
      if (!Water(k, i + 1)) continue;
      grdGrid->SetCellBackColor(k, i + 1, kWhiteCell);
      grdGrid->SetTextMatrix(k, i + 1, "");
    }
  }
}

void frmGrid::cmdOK_Click() {
  ModelGrid& g = m_description.grid;
  {
    HeldDrawing held(*grdGrid);
    const size_t ncol = size_t(std::max(g.NCol, 0)), nlay = size_t(std::max(g.NLay, 0));
    g.GCSel = base::CellArray1<double>(ncol, nlay, 0);
    for (size_t i = 1; i <= ncol; ++i) {
      for (size_t k = 1; k <= nlay; ++k) {
        g.GCSel(i, k) = -1;
        const int row = int(k), col = int(i) + 1;
        if (grdGrid->CellBackColor(row, col) != kSelectedCell) continue;
        // A selected cell left blank counts as 0, which keeps it apart from the -1 of an
        // unselected one.
        if (base::Trim(grdGrid->TextMatrix(row, col)).empty()) grdGrid->SetTextMatrix(row, col, "0");
        if (Water(row, col)) g.GCSel(i, k) = base::ReadNumber(grdGrid->TextMatrix(row, col));
      }
    }
  }
  form.Unload();
}

}  // namespace tez
