/*
 * Checks the bathymetry viewer on a small lake built in memory, and once on a model read from
 * disk. Tests change the model description first and then call Open, which builds and shows the
 * window. Results are read from captions and lists, from pixels of the drawn pictures, and from
 * the shared viewer state, which holds the selection and the outline coordinates of what was last
 * drawn. A second fixture adds mouse input, turning positions in a picture's own units into pixels
 * before sending them to the view.
 */
#include "interface/viewer/frmViewBath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/ProgramSettings.h"
#include "interface/model.h"
#include "interface/modelfiles/ControlFileReader.h"
#include "interface/viewer/ViewerState.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "tests/interface/grid/ViewerGrid.h"

namespace tez {
namespace {

using testing::Grid;
using testing::Values;

const std::string kModels = SOURCE_ROOT "/tests/interface/modelfiles/data";

// One waterbody of 40 layers: branch 1 over segments 2..8 flowing down, branch 2 over segments
// 10..12 of 1500, 2000 and 2500 m flowing in from the left at segment 5.
ModelDescription Lake() {
  ModelDescription m;
  std::map<int, testing::Seg> segs;
  // Each entry gives a segment's length in metres, its width and its direction in radians. Columns
  // 1, 9 and 13 get none and belong to no branch.
  for (int i = 2; i <= 8; ++i) segs[i] = {1000, 100, 0};
  segs[10] = {1500, 60, 1.5707963268};
  segs[11] = {2000, 60, 1.5707963268};
  segs[12] = {2500, 60, 1.5707963268};
  // 13 columns and 40 layers, with cells down to layer 39.
  m.grid = Grid(13, segs, 40, 39);
  m.grid.NWB = 1;
  m.grid.NBr = 2;
  m.grid.US = Values({2, 10});
  m.grid.DS = Values({8, 12});
  m.grid.UHS = Values({0, 0});
  // Branch 2 ends at segment 5 of branch 1; 0 means that there is no such link.
  m.grid.DHS = Values({0, 5});
  m.grid.BS = Values({1});
  m.grid.BE = Values({2});
  // Layers are 1 m high, so the top of layer k lies at 100 + (40 - k) m: 138 m for layer 2 and 130
  // m for layer 10. The elevations in the tests below follow from this.
  m.grid.EBOT = Values({100});
  // The blanks around the title are there to show that the caption trims them.
  m.control.bathTitle = "  Test lake ";
  return m;
}

// Takes a copy of the picture, row by row, so that a test can prove that an action left no trace
// in it.
std::vector<graphics::Color> Pixels(const graphics::Surface& s) {
  std::vector<graphics::Color> pixels;
  for (int y = 0; y < s.PixelHeight(); ++y) {
    for (int x = 0; x < s.PixelWidth(); ++x) pixels.push_back(s.PointInPixels(x, y));
  }
  return pixels;
}

class frmViewBathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::EnsureApplication("tez");
    m_model.settings.pi = 3.1415926536;
    m_model.description = Lake();
  }
  void Open() {
    // The window is built from the description as it stands now, so changes to the grid have to
    // come before this call. A second call replaces the earlier window.
    m_window = std::make_unique<frmViewBath>(m_model.description, m_model.settings);
    m_window->ShowViewerWindow();
  }
  std::vector<std::string> Prompts() const {
    std::vector<std::string> prompts;
    for (const base::MessageRequest& m : m_prompter.messages) prompts.push_back(m.prompt);
    return prompts;
  }
  std::vector<std::string> KmList() const {
    std::vector<std::string> entries;
    for (int p = 0; p < m_window->lstRiverKm->ListCount(); ++p) entries.push_back(m_window->lstRiverKm->List(p));
    return entries;
  }

  base::ScriptedPrompter m_prompter;
  Model m_model;
  std::unique_ptr<frmViewBath> m_window;
};

TEST_F(frmViewBathTest, OpensOnBranchOneWithItsSummaryAndReadouts) {
  Open();
  EXPECT_TRUE(Prompts().empty());
  EXPECT_EQ(m_window->form.Caption(), "Bathymetry:  1 waterbody [Test lake]");
  EXPECT_EQ(m_window->lblStats->Caption(), "2 branches   (13 columns   40 layers)");
  EXPECT_EQ(m_window->lblLaySelect->Caption(), "Layer to Display (2-39):");
  // The entry "none" comes first, so a branch's position in the list equals its number.
  ASSERT_EQ(m_window->cboBranch->ListCount(), 3);
  EXPECT_EQ(m_window->cboBranch->List(0), "none");
  EXPECT_EQ(m_window->cboBranch->Text(), "Br 1");
  EXPECT_EQ(KmList().front(), "0.00");
  // Kilometre 0.00 is the downstream end, so the first selection is segment 8, the last of branch
  // 1.
  EXPECT_EQ(viewer.selCol, 8);
  // Top of layer 2 at EBOT + the 38 m of layers 2..39; the blank counts as the readouts give them.
  EXPECT_EQ(m_window->lblBrStat->Caption(), " 1   8    2   138m");
  EXPECT_EQ(m_window->lblCellDim->Caption(), "   100.0     1000.0    1.00");
  // Layers 2 to 39 are 39 - 2 + 1 = 38 cells.
  EXPECT_EQ(m_window->lblLay->Caption(), "38 for column 8");

  // The selected segment is outlined in light cyan: the middle of its left side.
  const PlanOutlines& o = viewer.outlines;
  const graphics::Surface& plan = *m_window->picConnect->surface;
  // Corners 0 and 1 bound one side of the outline, so their midpoint lies on the drawn line and
  // not in the filled area.
  EXPECT_EQ(plan.Point((o.planX0[8] + o.planX1[8]) / 2, (o.planY0[8] + o.planY1[8]) / 2), graphics::PaletteColor(11));
  // Branch 1's first segment keeps its green.
  EXPECT_EQ(plan.Point((o.planX0[2] + o.planX1[2]) / 2, (o.planY0[2] + o.planY1[2]) / 2), graphics::PaletteColor(2));
}

TEST_F(frmViewBathTest, ABranchListsTheKilometresOfItsSegmentsFromItsDownstreamEnd) {
  Open();
  m_window->cboBranch->SetListIndex(2);
  // Each entry is the distance to the segment's downstream side: 0 for 12, then 2.5 km for 11
  // after the 2500 m of 12, then 4.5 km for 10 after another 2000 m.
  EXPECT_EQ(KmList(), (std::vector<std::string>{"0.00", "2.50", "4.50"}));
  EXPECT_EQ(viewer.selCol, 12);
  m_window->lstRiverKm->SetListIndex(2);
  // Positions count upstream from the last segment: 12 - 2 = 10.
  EXPECT_EQ(viewer.selCol, 10);
  EXPECT_EQ(m_window->lblBrStat->Caption(), " 2   10    2   138m");
  // The segment chosen before gets its own colour back: 12 is branch 2's last, light blue.
  const PlanOutlines& o = viewer.outlines;
  const graphics::Surface& plan = *m_window->picConnect->surface;
  EXPECT_EQ(plan.Point((o.planX0[12] + o.planX1[12]) / 2, (o.planY0[12] + o.planY1[12]) / 2),
            graphics::PaletteColor(9));

  // "none" empties the list and the two side views, and leaves the readouts.
  m_window->cboBranch->SetListIndex(0);
  EXPECT_EQ(m_window->lstRiverKm->ListCount(), 0);
  EXPECT_EQ(m_window->lblLay->Caption(), "");
  EXPECT_EQ(m_window->lblBrStat->Caption(), " 2   10    2   138m");
}

TEST_F(frmViewBathTest, TheLayerButtonsStayWithinTheGridAndOtherTextsGetTheRangeMessage) {
  Open();
  graphics::Surface& plan = *m_window->picConnect->surface;
  m_window->txtLaySelect->SetText("39");
  const std::vector<graphics::Color> before = Pixels(plan);
  m_window->LayerUp();
  EXPECT_EQ(m_window->txtLaySelect->Text(), "39");
  // At the limit the picture must stay as it was, not just the number.
  EXPECT_EQ(Pixels(plan), before);
  m_window->txtLaySelect->SetText("2");
  m_window->LayerDown();
  EXPECT_EQ(m_window->txtLaySelect->Text(), "2");
  m_window->txtLaySelect->SetText("2.5");  // 2.5 rounds to 2
  // A half goes to the even number here; rounding it up to 3 would make this step end at 4.
  m_window->LayerUp();
  EXPECT_EQ(m_window->txtLaySelect->Text(), "3");
  EXPECT_TRUE(Prompts().empty());

  // Numbers just outside the range, an empty text and a word get the same message, one for each
  // text.
  for (const char* text : {"1", "", "abc", "40"}) {
    m_window->txtLaySelect->SetText(text);
    m_window->ResetPlanZoom();
  }
  EXPECT_EQ(Prompts(), std::vector<std::string>(4, "Plan view layer choice must be in range 2-39."));
}

TEST_F(frmViewBathTest, ASmallWindowKeepsItsLayoutAndALargerOneReturnsToBranchOne) {
  Open();
  m_window->cboBranch->SetListIndex(2);
  const double planWidth = m_window->picConnect->view->Width();
  m_window->form.Move(0, 0, 11000, 6500);
  // At this size the pictures keep their width, and the chosen branch stays.
  EXPECT_EQ(m_window->picConnect->view->Width(), planWidth);
  EXPECT_EQ(m_window->cboBranch->Text(), "Br 2");
  m_window->form.Move(0, 0, 14000, 10000);
  EXPECT_EQ(m_window->cboBranch->Text(), "Br 1");
  // The plan's side comes from the height, here 4500. The cross-section starts to its right: the
  // 120 margin, the 4500 and a gap of 100 give 4720.
  EXPECT_EQ(m_window->picConnect->view->Width(), (10000 - 1000) / 2);
  EXPECT_EQ(m_window->picLay->view->Left(), 120 + 4500 + 100);
}

TEST_F(frmViewBathTest, AGridThatGivesNoScaleGetsTheFaultMessageAndNoDrawing) {
  // A segment of zero length in the middle of branch 1 makes the scaling divide by zero.
  m_model.description.grid.DLX[4] = 0;
  Open();
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_NE(Prompts()[0].find("Error 11 Division by zero"), std::string::npos);
  EXPECT_NE(Prompts()[0].find("These should now be in a separate shd.npt file."), std::string::npos);
  // The caption and the branch list stay unfilled, so the fault is caught before the window is set
  // up for the model.
  EXPECT_EQ(m_window->form.Caption(), "View W2 Bathymetry");
  EXPECT_EQ(m_window->cboBranch->ListCount(), 0);

  // Every cell of the layer dry: nothing to scale by.
  m_prompter.messages.clear();
  m_model.description = Lake();
  ModelGrid& g = m_model.description.grid;
  // Layer 2 is the one the plan view opens with, and its width is set to zero in each column.
  for (int i = 1; i <= g.NCol; ++i) g.CWidth(static_cast<size_t>(i), 2) = 0;
  Open();
  ASSERT_FALSE(Prompts().empty());
  EXPECT_NE(Prompts()[0].find("Error 11"), std::string::npos);
}

TEST_F(frmViewBathTest, OpensOnTheTwoWaterbodyModelAsTheControlFileReaderFillsIt) {
  ModelDescription opened;
  opened.control.controlFilePath = kModels + "/two_wb/w2_con.npt";
  const W2ConRead read = ReadW2Con(opened, "viewbath");
  ASSERT_TRUE(read.report.ok());
  m_model.description = read.model;
  Open();
  EXPECT_TRUE(Prompts().empty());
  EXPECT_EQ(m_window->form.Caption(), "Bathymetry:  2 waterbodies");
  EXPECT_EQ(m_window->lblStats->Caption(), "3 branches   (15 columns   12 layers)");
  EXPECT_EQ(viewer.selCol, 5);
  m_window->cboBranch->SetListIndex(3);
  EXPECT_EQ(KmList().size(), 2u);
  // Branch 3 has two segments, and choosing it selects its downstream one.
  EXPECT_EQ(viewer.selCol, 14);
}

}  // namespace
}  // namespace tez

namespace tez {
namespace {

using Action = forms::SurfaceView::MouseAction;

// Opens the lake with one shortened column and offers presses, moves and drags in picture units.
// The helpers convert with the surface's scale at the moment of the call, so the same point gives
// another pixel once the plan is zoomed.
class frmViewBathMouseTest : public frmViewBathTest {
 protected:
  void SetUp() override {
    // The base fixture fills in the lake, the column is then cut short, and the window opens last
    // so that it draws the changed grid.
    frmViewBathTest::SetUp();
    // Segment 3's cells end at layer 10.
    for (size_t k = 11; k <= 39; ++k) m_model.description.grid.CWidth(3, k) = 0;
    Open();
  }
  // A press and release at a point of a view, in the view's own units.
  static void Press(ViewerPicture& p, double x, double y, int button = 1) {
    p.view->UserMouse(Action::Down, button, 0, p.surface->ToPixelX(x), p.surface->ToPixelY(y));
  }
  static void Release(ViewerPicture& p, double x, double y, int button = 1) {
    p.view->UserMouse(Action::Up, button, 0, p.surface->ToPixelX(x), p.surface->ToPixelY(y));
  }
  static void Move(ViewerPicture& p, double x, double y, int button = 1) {
    p.view->MouseMove(button, 0, p.surface->ToPixelX(x), p.surface->ToPixelY(y));
  }
  static void Click(ViewerPicture& p, double x, double y) {
    Press(p, x, y);
    Release(p, x, y);
  }
  void Drag(double x1, double y1, double x2, double y2, int button = 1) {
    ViewerPicture& p = *m_window->picConnect;
    Press(p, x1, y1, button);
    // The stop halfway makes the drag rectangle get drawn and moved, so a comparison of pixels
    // afterwards also shows that it was erased.
    Move(p, (x1 + x2) / 2, (y1 + y2) / 2, button);
    Move(p, x2, y2, button);
    Release(p, x2, y2, button);
  }
  struct Scale {
    double left, top, width, height;
  };
  // The height comes out negative when y grows upwards, as in the zoomed plan.
  Scale PlanScale() const {
    const graphics::Surface& s = *m_window->picConnect->surface;
    return {s.ScaleLeft(), s.ScaleTop(), s.ScaleWidth(), s.ScaleHeight()};
  }
  // Points pass through pixel coordinates and back, so the scales are compared with a small
  // tolerance.
  static void ExpectScale(const Scale& a, const Scale& b) {
    EXPECT_NEAR(a.left, b.left, 1e-3);
    EXPECT_NEAR(a.top, b.top, 1e-3);
    EXPECT_NEAR(a.width, b.width, 1e-3);
    EXPECT_NEAR(a.height, b.height, 1e-3);
  }
  // The middle of a segment's outline in the plan view.
  static std::pair<double, double> Centre(int i) {
    const PlanOutlines& o = viewer.outlines;
    const auto s = static_cast<size_t>(i);
    // Corners 0 and 2 lie opposite each other, unlike 0 and 1, which share a side.
    return {(o.planX0[s] + o.planX2[s]) / 2, (o.planY0[s] + o.planY2[s]) / 2};
  }
};

TEST_F(frmViewBathMouseTest, AClickInThePlanSelectsTheNearestSegmentWithItsBranchAndKilometre) {
  const auto [x, y] = Centre(11);
  Click(*m_window->picConnect, x, y);
  EXPECT_EQ(m_window->cboBranch->Text(), "Br 2");
  // Segment 12 is at position 0, so 11 is at position 1.
  EXPECT_EQ(m_window->lstRiverKm->ListIndex(), 1);
  EXPECT_EQ(viewer.selCol, 11);
  EXPECT_EQ(viewer.selBranch, 2);
  EXPECT_EQ(m_window->lblBrStat->Caption(), " 2   11    2   138m");
  EXPECT_EQ(m_window->lblCellDim->Caption(), "   60.0     2000.0    1.00");
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(frmViewBathMouseTest, ADragOfAThousandMetresZoomsAndASmallerOneLeavesThePicture) {
  const Scale whole = PlanScale();
  const auto [x, y] = Centre(5);
  const std::vector<graphics::Color> before = Pixels(*m_window->picConnect->surface);
  // The width falls 0.1 m short of 1000 m, and that alone prevents the zoom although the height is
  // 1500 m.
  Drag(x, y, x + 999.9, y + 1500);
  EXPECT_EQ(Pixels(*m_window->picConnect->surface), before);
  ExpectScale(PlanScale(), whole);
  EXPECT_FALSE(viewer.zoomDrag);

  // The rectangle squared (already square here) and 15 % added on each side.
  Drag(x, y, x + 1000, y + 1000);
  // 15 % of 1000 m is 150 m, so the left edge moves to x - 150 and the width becomes 1000 + 2 *
  // 150 = 1300. The top is y + 1000 + 150.
  const Scale zoomed{x - 150, y + 1150, 1300, -1300};
  ExpectScale(PlanScale(), zoomed);
  // Right to left and top to bottom: the same extent.
  m_window->UnzoomPlanView();
  Drag(x + 1000, y + 1000, x, y);
  ExpectScale(PlanScale(), zoomed);
  // A double click draws the whole grid again.
  m_window->picConnect->view->UserMouse(Action::DoubleClick, 1, 0, 10, 10);
  ExpectScale(PlanScale(), whole);
  // The right button never drags.
  Drag(x, y, x + 3000, y + 3000, 2);
  ExpectScale(PlanScale(), whole);
}

TEST_F(frmViewBathMouseTest, ACrossSectionPressAboveTheGridMarksLayerTwoAndBelowTheLastCellThatCell) {
  m_window->cboBranch->SetListIndex(1);
  m_window->lstRiverKm->SetListIndex(5);  // column 8 - 5
  ASSERT_EQ(viewer.selCol, 3);
  ViewerPicture& section = *m_window->picLay;
  // Column 3 ends with layer 10, whose bottom is at 129 m, so a press at 101 m is taken back up to
  // that layer.
  Click(section, 0, 101);  // 1 m above the grid's bottom, below the column's last cell
  EXPECT_EQ(viewer.selLay, 10);
  EXPECT_EQ(m_window->lblBrStat->Caption(), " 1   3    10   130m");
  Click(section, 0, 500);
  EXPECT_EQ(viewer.selLay, 2);
  // Layer 5 spans 134..135 m.
  Click(section, 12345, 134.5);
  EXPECT_EQ(viewer.selLay, 5);
  // Marked in light cyan in the cross-section; layer 2's box is black again.
  const SectionCells& c = viewer.section;
  const graphics::Surface& s = *section.surface;
  EXPECT_EQ(s.Point((c.layLeft[5] + c.layRight[5]) / 2, c.layTop[5]), graphics::PaletteColor(11));
  EXPECT_EQ(s.Point(c.layLeft[2], (c.layTop[2] + c.layBottom[2]) / 2), graphics::kBlack);
}

TEST_F(frmViewBathMouseTest, AProfilePressBeyondEitherEndSelectsTheEndColumnAndRestoresTheEdgesItMarked) {
  ViewerPicture& profile = *m_window->picRes;
  // The profile starts with 0 m at the downstream end and runs 7000 m upstream over seven
  // segments. Layer 2 spans 137 to 138 m.
  Click(profile, -50, 137.5);  // beyond the downstream end, in layer 2
  EXPECT_EQ(viewer.selCol, 8);
  EXPECT_EQ(viewer.selLay, 2);
  const graphics::Surface& s = *profile.surface;
  // The middle of column 8's cell is worked out while that column is selected and used again after
  // the next press.
  const double mid = (viewer.resUpX[2] + viewer.resDownX[2]) / 2;
  EXPECT_EQ(s.Point(mid, viewer.resTop[2]), graphics::PaletteColor(11));
  // Layer 9 spans 130 to 131 m.
  Click(profile, -50, 130.5);  // the same column, layer 9
  EXPECT_EQ(viewer.selLay, 9);
  // Layer 2 of column 8, branch 1's last, has its light blue edges back.
  EXPECT_EQ(s.Point(mid, viewer.resTop[2]), graphics::PaletteColor(9));

  Click(profile, 7000 + 50, 137.5);  // beyond the upstream end
  EXPECT_EQ(viewer.selCol, 2);
  // Column 2 is six segments upstream of 8, so its kilometre is at position 6.
  EXPECT_EQ(m_window->lstRiverKm->ListIndex(), 6);
  EXPECT_EQ(m_window->lblBrStat->Caption(), " 1   2    2   138m");
  // Column 2 covers 6000 to 7000 m, and 6500 is its middle.
  EXPECT_EQ(s.Point(7000 - 500, viewer.resTop[2]), graphics::PaletteColor(11));

  // Column 5, where branch 2 flows in, gets its light red edges back.
  Click(profile, 3500, 137.5);
  EXPECT_EQ(viewer.selCol, 5);
  Click(profile, 3500, 120.5);
  // Layer 19 spans 120 to 121 m. Moving the mark there lets layer 2 show its own colour again.
  EXPECT_EQ(viewer.selLay, 19);
  EXPECT_EQ(s.Point(3500, viewer.resTop[2]), graphics::PaletteColor(12));

  // With "none" chosen a press does nothing.
  m_window->cboBranch->SetListIndex(0);
  // The selection survives the choice of "none", so the press has to leave this value unchanged.
  const int column = viewer.selCol;
  Click(profile, 3000, 137.5);
  EXPECT_EQ(viewer.selCol, column);
  EXPECT_TRUE(Prompts().empty());
}

}  // namespace
}  // namespace tez
