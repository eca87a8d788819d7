// Menu commands on a real X display: the sample's Profile window with its field data and the
// statistics box of its profiles, and an Animation window showing the difference to a second run
// whose values are 60 per cent lower. The pictures go where the test was started.
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "platform/forms/FormsImpl.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

class MenuCommandsOnScreen : public PlotWindowTest {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    PlotWindowTest::SetUp();
  }
  bool Plotted() {
    std::filesystem::create_directories(programFolder + "/samples");
    std::filesystem::copy_file(std::string(SOURCE_ROOT) + "/samples/lake_do_dam.txt",
                               programFolder + "/samples/lake_do_dam.txt");
    if (!StartOnSample()) return false;
    Window().cmdgoplot_Click();
    LetEventsRun(300);
    return true;
  }
  // The window as the display shows it, saved as `name` beside the test.
  QImage Shot(int w, const std::string& name) {
    LetEventsRun(300);
    const QWidget* window = Plot(w).WindowHandle().widget;
    const QImage picture = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
    const std::filesystem::path path = start / name;
    if (picture.save(QString::fromStdString(path.string()))) std::cout << "screen picture: " << path << "\n";
    return picture;
  }
  const std::filesystem::path start = std::filesystem::current_path();
};

// Every cell value of the run's output times times `factor`: a run on the same grid whose values
// differ.
void ScaleCells(const std::string& from, const std::string& to, int64_t headerBlock, int64_t recordLength,
                int constituents, float factor) {
  std::ifstream in(from, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int64_t block = (constituents + 4) * recordLength;
  for (int64_t time = headerBlock + recordLength; time + block <= static_cast<int64_t>(bytes.size()); time += block) {
    for (int64_t at = time + recordLength; at < time + block; at += 4) {
      float value = 0;
      std::memcpy(&value, &bytes[static_cast<size_t>(at)], 4);
      value *= factor;
      std::memcpy(&bytes[static_cast<size_t>(at)], &value, 4);
    }
  }
  std::ofstream(to, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(MenuCommandsOnScreen, ProfileWithFieldDataShowsTheStatisticsOfItsProfiles) {
  ASSERT_TRUE(Plotted());
  ASSERT_EQ(vesk::portfolio.window[2].statisticsFlag, 1);
  EXPECT_GT(vesk::DrawCacheOf(2).profileStatSums[3], 0);
  EXPECT_FALSE(Shot(2, "profile_statistics.png").isNull());
  EXPECT_TRUE(prompter->messages.empty());
}

TEST_F(MenuCommandsOnScreen, DifferenceAnimationShowsTheRunMinusTheSecondRun) {
  ASSERT_TRUE(Plotted());
  const std::string second = programFolder + "/samples/lake_lower.w2p";
  ScaleCells(programFolder + "/samples/lake.w2p", second, vesk::runs.runHandle[1].recordHeaderLength,
             vesk::portfolio.item[1].itemRecordLength, static_cast<int>(vesk::runs.runHeader[1].runTimes[5]), 0.4f);
  prompter->AnswerFile(second);
  Plot(1).cmddiff.Choose();
  ASSERT_EQ(vesk::portfolio.window[1].differenceFlag, 1);
  EXPECT_FALSE(Shot(1, "difference_animation.png").isNull());
}

}  // namespace
}  // namespace vesktest
