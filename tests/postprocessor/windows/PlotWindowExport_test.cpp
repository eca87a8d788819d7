// The Export menu on the sample after PLOT: the Time Series window's curve as one table, the
// Profile window's curves as the blocks of its side file, and nothing while a window draws.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"
#include "platform/spreadsheet/Workbook.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/windows/ExportCurveBlocks.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

class PlotWindowExport : public PlotWindowTest {
 protected:
  void SetUp() override {
    PlotWindowTest::SetUp();
    saved = vesk::ExportOpener();
    vesk::ExportOpener() = [this](const std::string& path) {
      opened.push_back(path);
      return true;
    };
  }
  void TearDown() override {
    vesk::ExportOpener() = saved;
    PlotWindowTest::TearDown();
  }
  std::string DataFile(int w, const char* extension) {
    return vesk::programSettings.dataFolder + "/window" + std::to_string(w) + extension;
  }
  std::vector<std::string> opened;
  std::function<bool(const std::string&)> saved;
};

TEST_F(PlotWindowExport, TimeSeriesGoesOutAsATableAndProfilesAsTheirSideFile) {
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  prompter->messages.clear();

  // Window 3, the tracer over time: one line " x  y " per stored point.
  prompter->AnswerMessage(base::MsgResult::No);
  Plot(3).cmdfilex_Click();
  const auto table = base::ReadLines(DataFile(3, ".dat"));
  ASSERT_TRUE(table.ok());
  const int curve = vesk::CurveNumber(3, 1);
  ASSERT_EQ(static_cast<int32_t>(table->size()), vesk::sharedDrawData.curves.curvePointCount[curve]);
  ASSERT_GT(table->size(), 10u);
  float x = 0, y = 0;
  vesk::GetCurvePoint(vesk::sharedDrawData.curves, curve, 5, x, y);
  EXPECT_EQ(table.value()[4], " " + base::NumberTextSingle(x) + " " + base::NumberTextSingle(y) + " ");
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_EQ(prompter->messages[0].prompt, "Data saved in file: " + DataFile(3, ".dat") + "\nOpen file in Notepad?");
  EXPECT_TRUE(opened.empty());

  // "to Excel": the same table in a workbook with the curve's legend over its column, no question.
  prompter->messages.clear();
  Plot(3).cmdexcelx_Click();
  EXPECT_TRUE(prompter->messages.empty());
  ASSERT_EQ(opened, std::vector<std::string>{DataFile(3, ".xlsx")});
  auto book = spreadsheet::Workbook::Open(opened[0]);
  ASSERT_TRUE(book.ok());
  auto sheet = book->ReadSheet("Export");
  ASSERT_TRUE(sheet.ok());
  const auto side = base::ReadLines(DataFile(3, ".tmp"));
  ASSERT_TRUE(side.ok());
  ASSERT_GE(side->size(), 2u);
  EXPECT_EQ(std::string(sheet->Cell(1, 2).text), side.value()[1]);
  EXPECT_EQ(sheet->Cell(6, 1).kind, spreadsheet::CellKind::Number);
  EXPECT_FLOAT_EQ(static_cast<float>(sheet->Cell(6, 2).number), y);

  // The Profile window always gets the blocks: the side file as it stands.
  prompter->AnswerMessage(base::MsgResult::No);
  Plot(2).cmdfilex_Click();
  EXPECT_EQ(base::ReadBytes(DataFile(2, ".dat")).value(), base::ReadBytes(DataFile(2, ".tmp")).value());
}

TEST_F(PlotWindowExport, NothingIsExportedWhileAWindowDraws) {
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  prompter->messages.clear();
  std::filesystem::remove(DataFile(3, ".dat"));
  vesk::driverState.windowBusy[5] = 1;
  vesk::programFlags.currentWindow = 5;
  Plot(3).cmdfilex_Click();
  Plot(3).cmdexcelx_Click();
  vesk::driverState.windowBusy[5] = 0;
  EXPECT_FALSE(std::filesystem::exists(DataFile(3, ".dat")));
  EXPECT_TRUE(prompter->messages.empty());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(vesk::programFlags.currentWindow, 5);
}

}  // namespace
}  // namespace vesktest
