// The grid cell picker: its cells by exact colour, picking by click and drag, typed shares, and
// what OK, Clear and Cancel leave in GCSel.
#include "interface/editor/frmGrid.h"

#include <gtest/gtest.h>

#include <memory>

#include "interface/ProgramSettings.h"
#include "interface/model.h"
#include "platform/forms/Application.h"
#include "tests/interface/modelfiles/InjectionGrid.h"

namespace tez {
namespace {

// Grid rows are layers; column j is segment j - 1.
constexpr int kLayer2 = 2, kLayer3 = 3;
constexpr int Col(int segment) { return segment + 1; }

class frmGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::EnsureApplication("tez");
    m_model.settings.gridCellMode = "uniform";
    m_model.description.grid = testing::FixtureGrid();
    m_model.description.grid.GCSel(3, 2) = 0.5;
    m_model.description.grid.GCSel(6, 3) = 0;
    Open();
  }
  void Open() {
    m_picker = std::make_unique<frmGrid>(m_model.description, m_model.settings);
    m_picker->Form_Load();
    m_picker->form.Show();
  }
  uint32_t Color(int row, int col) const { return m_picker->grdGrid->CellBackColor(row, col); }
  const std::string& Text(int row, int col) const { return m_picker->grdGrid->TextMatrix(row, col); }
  Model m_model;
  std::unique_ptr<frmGrid> m_picker;
};

TEST_F(frmGridTest, LoadsTheGridWithDrySelectedAndWhiteCells) {
  EXPECT_EQ(m_picker->form.Caption(), "W2 Grid");
  EXPECT_EQ(Text(0, 1), "top el-m");
  EXPECT_EQ(Text(0, Col(8)), "8");
  EXPECT_EQ(Text(kLayer2, 0), "2");
  EXPECT_EQ(Text(kLayer2, 1), "9.");
  EXPECT_EQ(Color(1, Col(2)), kDryCell);
  EXPECT_EQ(Color(kLayer2, Col(2)), kWhiteCell);
  EXPECT_EQ(Color(kLayer2, Col(3)), kSelectedCell);
  EXPECT_EQ(Text(kLayer2, Col(3)), "0.5");
  EXPECT_EQ(Color(kLayer3, Col(6)), kSelectedCell);
  EXPECT_EQ(Text(kLayer3, Col(6)), "");
  EXPECT_TRUE(m_picker->optStd->Value());
}

TEST_F(frmGridTest, AClickTogglesAWaterCellAndNothingElse) {
  forms::FlexGrid& grid = *m_picker->grdGrid;
  grid.ClickCell(kLayer2, Col(2));
  EXPECT_EQ(Color(kLayer2, Col(2)), kSelectedCell);
  grid.ClickCell(kLayer2, Col(2));
  EXPECT_EQ(Color(kLayer2, Col(2)), kWhiteCell);
  grid.ClickCell(1, Col(2));  // dry
  EXPECT_EQ(Color(1, Col(2)), kDryCell);
  grid.ClickCell(kLayer2, 1);  // the elevation column
  EXPECT_EQ(Text(kLayer2, 1), "9.");
}

TEST_F(frmGridTest, TheLayerAndElevationColumnsKeepInLineWithTheCells) {
  // The rows take the layers' heights, far from the default; the fixed columns show them too.
  const forms::FlexGrid& grid = *m_picker->grdGrid;
  for (int row = 0; row <= 4; ++row) {
    const auto [cells, fixed] = grid.ShownRowHeights(row);
    EXPECT_GT(cells, 1) << row;
    EXPECT_EQ(fixed, cells) << row;
  }
}

TEST_F(frmGridTest, ADragTogglesItsRectangleAgainstTheCellsAsTheyWereAtThePress) {
  // Across segments 2 and 3 of layer 2 and on down to layer 3, as the pointer passes the cells.
  forms::FlexGrid& grid = *m_picker->grdGrid;
  grid.ClickCell(kLayer2, Col(2));
  grid.DragTo(kLayer2, Col(3));
  grid.DragTo(kLayer3, Col(3));
  grid.DragTo(kLayer2, Col(3));  // and back up: layer 3 is as it was
  EXPECT_EQ(Color(kLayer2, Col(2)), kSelectedCell);
  EXPECT_EQ(Color(kLayer2, Col(3)), kWhiteCell);  // was selected
  EXPECT_EQ(Text(kLayer2, Col(3)), "");
  EXPECT_EQ(Color(kLayer3, Col(3)), kWhiteCell);
}

TEST_F(frmGridTest, TypedSharesAreStoredByOk) {
  forms::FlexGrid& grid = *m_picker->grdGrid;
  grid.ClickCell(kLayer3, Col(7));  // selects it
  grid.ClickCell(kLayer3, Col(7));  // and white again
  for (char key : std::string("0.5")) grid.TypeKey(key);
  EXPECT_EQ(Color(kLayer3, Col(7)), kSelectedCell);
  EXPECT_EQ(Text(kLayer3, Col(7)), "0.5");
  grid.ClickCell(1, Col(7));  // dry: typing colours it, OK stores nothing for it
  grid.TypeKey('2');
  EXPECT_EQ(Color(1, Col(7)), kSelectedCell);
  m_picker->cmdOK->Press();
  EXPECT_FALSE(m_picker->form.Loaded());
  const ModelGrid& g = m_model.description.grid;
  EXPECT_EQ(g.GCSel(7, 3), 0.5);
  EXPECT_EQ(g.GCSel(3, 2), 0.5);
  EXPECT_EQ(g.GCSel(6, 3), 0);  // selected without a share
  EXPECT_EQ(g.GCSel(7, 1), -1);
  EXPECT_EQ(g.GCSel(2, 2), -1);
  // Opened again, the stored shares show.
  Open();
  EXPECT_EQ(Text(kLayer3, Col(7)), "0.5");
  EXPECT_EQ(Color(kLayer3, Col(6)), kSelectedCell);
  EXPECT_EQ(Text(kLayer3, Col(6)), "");
}

TEST_F(frmGridTest, ClearThenCancelKeepsTheSelectionAndClearThenOkEmptiesIt) {
  const base::CellArray1<double> before = m_model.description.grid.GCSel;
  m_picker->cmdClear->Press();
  EXPECT_EQ(Color(kLayer2, Col(3)), kWhiteCell);
  EXPECT_EQ(Text(kLayer2, Col(3)), "");
  EXPECT_EQ(Color(1, Col(3)), kDryCell);
  m_picker->cmdCancel->Press();
  EXPECT_EQ(m_model.description.grid.GCSel, before);

  Open();
  m_picker->cmdClear->Press();
  m_picker->cmdOK->Press();
  for (size_t i = 1; i <= 8; ++i) {
    for (size_t k = 1; k <= 4; ++k) EXPECT_EQ(m_model.description.grid.GCSel(i, k), -1) << i << " " << k;
  }
}

TEST_F(frmGridTest, TheLayoutChoiceKeepsTheMarksAndOutlivesThePicker) {
  m_picker->grdGrid->ClickCell(kLayer2, Col(2));
  m_picker->optBath->SetValue(true);
  EXPECT_EQ(m_model.settings.gridCellMode, "bathymetry");
  EXPECT_EQ(Color(kLayer2, Col(2)), kSelectedCell);
  EXPECT_EQ(Text(kLayer2, Col(3)), "0.5");
  m_picker->cmdCancel->Press();
  Open();
  EXPECT_TRUE(m_picker->optBath->Value());
  m_picker->form.SetWidth(1200);
  EXPECT_EQ(m_picker->grdGrid->Width(), 1500);
}

}  // namespace
}  // namespace tez
