// The sample's windows composed onto the borderless form, and the Hide command.
#include <QImage>
#include <QWidget>

#include <filesystem>
#include <iostream>

#include "platform/forms/FormsImpl.h"
#include "platform/forms/Screen.h"
#include "platform/graphics/SurfaceImage.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/WindowComposition.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

// The tests read pictures the windows have already drawn, so the sample is plotted before each
// one. Windows count from 1 and the composite's boxes from 0: window 4 is box window1[3].
class WindowCompositionTest : public PlotWindowTest {
 protected:
  void SetUp() override {
    PlotWindowTest::SetUp();
    // A failure here ends SetUp before the plot click, and googletest then skips the test body.
    ASSERT_TRUE(StartOnSample());
    Window().cmdgoplot_Click();
  }
  vesk::bigform& Big() { return forms->bigform; }
  // Rounds to the nearest pixel instead of cutting off: at 15 twips per pixel, 1990 twips are
  // 132.67 pixels and give 133.
  static int Px(double twips) { return static_cast<int>(std::nearbyint(twips / forms::Screen::TwipsPerPixelX())); }
  static int Py(double twips) { return static_cast<int>(std::nearbyint(twips / forms::Screen::TwipsPerPixelY())); }
  // Window 4's Time-Depth plot shown as its map picture, in a box of 2000 x 1500 twips.
  void ShowWindow4AsMap() {
    const int32_t mapItem = vesk::sharedDrawData.sections.windows.timeDepthItem[4];
    ASSERT_GE(mapItem, 1);
    vesk::portfolio.item[mapItem].itemPlotOptions[2] = 1;
    // The offsets 300 and 200 are not zero, so a box placed at the window's corner instead of the
    // map's fails the position checks.
    Plot(4).mapholder.Move(300, 200, 2000, 1500);
  }
};

TEST_F(WindowCompositionTest, EachWindowLandsOnTheCompositeAsItsPlotTypeSays) {
  // Window 2 with its profiles in separate boxes; window 4's Time-Depth shown as its map picture,
  // whose file is missing; window 6 without a plot type.
  vesk::portfolio.window[2].multiplotFlag = 1;
  // The flag alone changes no picture: the redraw brings up the separate boxes that the loop below
  // looks for.
  Plot(2).DrawOnScreen();
  ShowWindow4AsMap();
  vesk::portfolio.window[6].windowType = 0;
  // A copy, not a reference, so it still holds the scale from before the composition.
  const auto scale1 = vesk::DrawCacheOf(1).windowScale;
  // Takes window 1 out of its plot scale, so that finding User mode afterwards proves the
  // composition set it again.
  Plot(1).Canvas().SetScaleMode(graphics::ScaleMode::Pixels);
  std::vector<double> subPlotScales;
  for (size_t j = 0; j < Plot(2).Picture1.size(); ++j)
    if (Plot(2).Picture1[j]->Visible()) subPlotScales.push_back(Plot(2).SubPlotBox(static_cast<int>(j))->ScaleWidth());
  // With no visible box the later loop would compare nothing and pass.
  ASSERT_FALSE(subPlotScales.empty()) << "window 2 draws separate boxes";

  vesk::ComposeWindowsForRecording();

  EXPECT_TRUE(Big().Visible());
  EXPECT_EQ(Big().Left(), 0);
  EXPECT_EQ(Big().Top(), 0);
  EXPECT_EQ(Big().Width(), forms::Screen::Width());
  EXPECT_EQ(Big().Height(), forms::Screen::Height() + 500);
  // Window 1 whole, 690 twips lower, its picture copied and its plot scale set again.
  const forms::SurfaceView& box1 = *Big().window1[0];
  EXPECT_TRUE(box1.Visible());
  EXPECT_EQ(box1.Top(), Plot(1).Top() + 690);
  EXPECT_EQ(box1.Left(), Plot(1).Left());
  // The crop allows a box picture larger than the canvas; a smaller one fails, as QImage fills the
  // part beyond its edge with blank pixels.
  EXPECT_EQ(graphics::ImageOf(Big().BoxPicture(0)).copy(0, 0, Plot(1).Canvas().PixelWidth(), Plot(1).Canvas().PixelHeight()),
            graphics::ImageOf(Plot(1).Canvas()));
  EXPECT_EQ(Plot(1).Canvas().GetScaleMode(), graphics::ScaleMode::User);
  EXPECT_EQ(Plot(1).Canvas().ScaleLeft(), scale1[1]);
  // Window 2: no box of its own, each visible sub-plot box on the form's image at its place.
  EXPECT_FALSE(Big().window1[1]->Visible());
  size_t seen = 0;
  for (size_t j = 0; j < Plot(2).Picture1.size(); ++j) {
    const forms::SurfaceView& p = *Plot(2).Picture1[j];
    if (!p.Visible()) continue;
    const QImage picture = graphics::ImageOf(*Plot(2).SubPlotBox(static_cast<int>(j)));
    // The twips are added before the conversion, since rounding each part could shift the place:
    // at 15 twips per pixel, 7 and 7 round to 0 and 0, but their sum 14 rounds to 1.
    const QImage placed = graphics::ImageOf(Big().Canvas()).copy(Px(Plot(2).Left() + p.Left()),
                                                                 Py(Plot(2).Top() + p.Top() + 690),
                                                                 picture.width(), picture.height());
    EXPECT_EQ(placed, picture) << "sub-plot box " << j;
    // The counter moves on for visible boxes only, the same filter that filled subPlotScales, so
    // both lists stay in step.
    EXPECT_EQ(Plot(2).SubPlotBox(static_cast<int>(j))->ScaleWidth(), subPlotScales[seen++]) << "its scale kept";
  }
  // Window 4: an empty box at the map's place.
  const forms::SurfaceView& box4 = *Big().window1[3];
  EXPECT_TRUE(box4.Visible());
  EXPECT_EQ(box4.Left(), Plot(4).Left() + 300);
  EXPECT_EQ(box4.Top(), Plot(4).Top() + 200 + 690);
  EXPECT_EQ(box4.Width(), 2000);
  const QImage map = graphics::ImageOf(Big().BoxPicture(3));
  EXPECT_EQ(map.pixelColor(map.width() / 2, map.height() / 2), QColor(Qt::white));
  EXPECT_FALSE(Big().window1[5]->Visible()) << "a window without a plot type";
  EXPECT_TRUE(prompter->messages.empty());

  const std::filesystem::path png = std::filesystem::current_path() / "composite.png";
  // Grabs the widget, not the form's canvas, so the boxes lying on the form are in the picture
  // too.
  if (Big().WindowHandle().widget->grab().save(QString::fromStdString(png.string())))
    std::cout << "composite picture: " << png << "\n";
  EXPECT_TRUE(std::filesystem::exists(png));
}

TEST_F(WindowCompositionTest, AMapPictureFillsItsBoxAndOneThatCannotBeDecodedLeavesItEmpty) {
  // The map, made by another program, is red on its left half and blue on its right.
  const std::string fixtures = std::string(SOURCE_ROOT) + "/tests/platform/graphics/data/";
  const struct {
    const char* file;
    QColor left, right;
  } cases[] = {{"map.wmf", Qt::red, Qt::blue}, {"damaged.wmf", Qt::white, Qt::white}};
  ShowWindow4AsMap();
  // The good map comes first, so a red and blue picture left over from it would show up in the
  // damaged round.
  for (const auto& c : cases) {
    // The second round writes to the same name, which copy_file refuses without
    // overwrite_existing.
    std::filesystem::copy_file(fixtures + c.file, std::filesystem::current_path() / "window4.wmf",
                               std::filesystem::copy_options::overwrite_existing);
    vesk::ComposeWindowsForCopy();
    const QImage map = graphics::ImageOf(Big().BoxPicture(3));
    EXPECT_EQ(map.size(), QSize(Px(2000), Py(1500))) << c.file;
    // A quarter and three quarters across lie well inside the two halves: in a box 133 pixels
    // wide, columns 33 and 99, either side of the middle at 66.
    EXPECT_EQ(map.pixelColor(map.width() / 4, map.height() / 2), c.left) << c.file;
    EXPECT_EQ(map.pixelColor(map.width() * 3 / 4, map.height() / 2), c.right) << c.file;
    EXPECT_TRUE(Big().window1[3]->Visible()) << c.file;
    EXPECT_TRUE(Big().window1[0]->Visible()) << c.file << ": the other windows are still composed";
  }
  EXPECT_TRUE(prompter->messages.empty());
}

TEST_F(WindowCompositionTest, HideCoversTheScreenUntilClickedButNotDuringAnAnimationOrADraw) {
  // Window 3 is busy while window 1's command is clicked: a draw in another window is enough to
  // refuse it. Each flag is cleared before the next is set, so every refusal has one cause.
  vesk::driverState.windowBusy[3] = 1;
  Plot(1).cmdhide_Click();
  EXPECT_FALSE(Big().Visible()) << "a window is drawing";
  vesk::driverState.windowBusy[3] = 0;
  vesk::startup.animationRunning = 1;
  Plot(1).cmdhide_Click();
  EXPECT_FALSE(Big().Visible()) << "an animation runs";
  vesk::startup.animationRunning = 0;
  Plot(1).cmdhide_Click();
  EXPECT_TRUE(Big().Visible());
  Big().window1_Click(0);
  EXPECT_FALSE(Big().Visible()) << "a click on a box hides it";
  // Shown again first, or the form would already be hidden and the click below would prove
  // nothing.
  Plot(1).cmdhide_Click();
  Big().Form_Click();
  EXPECT_FALSE(Big().Visible());
}

}  // namespace
}  // namespace vesktest
