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
#include "tests/interface/viewer/ViewerGrid.h"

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
  for (int i = 2; i <= 8; ++i) segs[i] = {1000, 100, 0};
  segs[10] = {1500, 60, 1.5707963268};
  segs[11] = {2000, 60, 1.5707963268};
  segs[12] = {2500, 60, 1.5707963268};
  m.grid = Grid(13, segs, 40, 39);
  m.grid.NWB = 1;
  m.grid.NBr = 2;
  m.grid.US = Values({2, 10});
  m.grid.DS = Values({8, 12});
  m.grid.UHS = Values({0, 0});
  m.grid.DHS = Values({0, 5});
  m.grid.BS = Values({1});
  m.grid.BE = Values({2});
  m.grid.EBOT = Values({100});
  m.control.bathTitle = "  Test lake ";
  return m;
}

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
    settings.pi = 3.1415926536;
    model = Lake();
  }
  void Open() {
    m_window = std::make_unique<frmViewBath>();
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
  std::unique_ptr<frmViewBath> m_window;
};

TEST_F(frmViewBathTest, OpensOnBranchOneWithItsSummaryAndReadouts) {
  Open();
  EXPECT_TRUE(Prompts().empty());
  EXPECT_EQ(m_window->form.Caption(), "Bathymetry:  1 waterbody [Test lake]");
  EXPECT_EQ(m_window->lblStats->Caption(), "2 branches   (13 columns   40 layers)");
  EXPECT_EQ(m_window->lblLaySelect->Caption(), "Layer to Display (2-39):");
  ASSERT_EQ(m_window->cboBranch->ListCount(), 3);
  EXPECT_EQ(m_window->cboBranch->List(0), "none");
  EXPECT_EQ(m_window->cboBranch->Text(), "Br 1");
  EXPECT_EQ(KmList().front(), "0.00");
  EXPECT_EQ(viewer.selCol, 8);
  // Top of layer 2 at EBOT + the 38 m of layers 2..39; the blank counts as the readouts give them.
  EXPECT_EQ(m_window->lblBrStat->Caption(), " 1   8    2   138m");
  EXPECT_EQ(m_window->lblCellDim->Caption(), "   100.0     1000.0    1.00");
  EXPECT_EQ(m_window->lblLay->Caption(), "38 for column 8");

  // The selected segment is outlined in light cyan: the middle of its left side.
  const PlanOutlines& o = viewer.outlines;
  const graphics::Surface& plan = *m_window->picConnect->surface;
  EXPECT_EQ(plan.Point((o.planX0[8] + o.planX1[8]) / 2, (o.planY0[8] + o.planY1[8]) / 2), graphics::PaletteColor(11));
  // Branch 1's first segment keeps its green.
  EXPECT_EQ(plan.Point((o.planX0[2] + o.planX1[2]) / 2, (o.planY0[2] + o.planY1[2]) / 2), graphics::PaletteColor(2));
}

TEST_F(frmViewBathTest, ABranchListsTheKilometresOfItsSegmentsFromItsDownstreamEnd) {
  Open();
  m_window->cboBranch->SetListIndex(2);
  EXPECT_EQ(KmList(), (std::vector<std::string>{"0.00", "2.50", "4.50"}));
  EXPECT_EQ(viewer.selCol, 12);
  m_window->lstRiverKm->SetListIndex(2);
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
  EXPECT_EQ(Pixels(plan), before);
  m_window->txtLaySelect->SetText("2");
  m_window->LayerDown();
  EXPECT_EQ(m_window->txtLaySelect->Text(), "2");
  m_window->txtLaySelect->SetText("2.5");  // 2.5 rounds to 2
  m_window->LayerUp();
  EXPECT_EQ(m_window->txtLaySelect->Text(), "3");
  EXPECT_TRUE(Prompts().empty());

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
  EXPECT_EQ(m_window->picConnect->view->Width(), planWidth);
  EXPECT_EQ(m_window->cboBranch->Text(), "Br 2");
  m_window->form.Move(0, 0, 14000, 10000);
  EXPECT_EQ(m_window->cboBranch->Text(), "Br 1");
  EXPECT_EQ(m_window->picConnect->view->Width(), (10000 - 1000) / 2);
  EXPECT_EQ(m_window->picLay->view->Left(), 120 + 4500 + 100);
}

TEST_F(frmViewBathTest, AGridThatGivesNoScaleGetsTheFaultMessageAndNoDrawing) {
  model.grid.DLX[4] = 0;
  Open();
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_NE(Prompts()[0].find("Error 11 Division by zero"), std::string::npos);
  EXPECT_NE(Prompts()[0].find("These should now be in a separate shd.npt file."), std::string::npos);
  EXPECT_EQ(m_window->form.Caption(), "View W2 Bathymetry");
  EXPECT_EQ(m_window->cboBranch->ListCount(), 0);

  // Every cell of the layer dry: nothing to scale by.
  m_prompter.messages.clear();
  model = Lake();
  for (int i = 1; i <= model.grid.NCol; ++i) model.grid.CWidth(static_cast<size_t>(i), 2) = 0;
  Open();
  ASSERT_FALSE(Prompts().empty());
  EXPECT_NE(Prompts()[0].find("Error 11"), std::string::npos);
}

TEST_F(frmViewBathTest, OpensOnTheTwoWaterbodyModelAsTheControlFileReaderFillsIt) {
  ModelDescription opened;
  opened.control.controlFilePath = kModels + "/two_wb/w2_con.npt";
  const W2ConRead read = ReadW2Con(opened, "viewbath");
  ASSERT_TRUE(read.report.ok());
  model = read.model;
  Open();
  EXPECT_TRUE(Prompts().empty());
  EXPECT_EQ(m_window->form.Caption(), "Bathymetry:  2 waterbodies");
  EXPECT_EQ(m_window->lblStats->Caption(), "3 branches   (15 columns   12 layers)");
  EXPECT_EQ(viewer.selCol, 5);
  m_window->cboBranch->SetListIndex(3);
  EXPECT_EQ(KmList().size(), 2u);
  EXPECT_EQ(viewer.selCol, 14);
}

}  // namespace
}  // namespace tez
