// The bundled hydrograph sample: PLOT draws its Animation window with the hydrograph panel of the
// real model inflow file, a frame step moves the panel's day marker, and the print command puts
// the window on a landscape PDF page (its text read back, a PNG of it kept for a reviewer).
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/PrintWindow.h"

#include <QProcess>
#include <QStringList>

#include <algorithm>

#include <filesystem>
#include <iostream>
#include <regex>
#include <sstream>

#include "platform/graphics/Color.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/AnimationCommands.h"
#include "postprocessor/windows/window1.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

std::string RunTool(const std::string& program, const QStringList& arguments) {
  QProcess process;
  process.start(QString::fromStdString(program), arguments);
  if (!process.waitForFinished(60000)) return "";
  return process.readAllStandardOutput().toStdString();
}

class HydrographSample : public AppTest {
 protected:
  // PLOT on hydrograph.fol from a copy of the samples in the program folder.
  void Plot() {
    const std::string samples = programFolder + "/samples";
    std::filesystem::create_directories(samples + "/ce-qual-w2");
    for (const char* name : {"hydrograph.fol", "lake.w2p", "ce-qual-w2/tin_br1.npt"})
      std::filesystem::copy_file(std::string(SOURCE_ROOT) + "/samples/" + name, samples + "/" + name);
    WriteText(programFolder + "/vesk.ini", {samples + "/hydrograph.fol", "SI", "NOSURFER", "-----"});
    ASSERT_TRUE(Start());
    ASSERT_EQ(vesk::portfolio.itemCount, 1);
    Window().cmdgoplot_Click();
    ASSERT_TRUE(prompter->messages.empty()) << prompter->messages.front().prompt;
  }
  vesk::PlotWindowSettings& S() { return vesk::portfolio.window[1]; }
  // The colour at day x, value y of the panel on window 1.
  graphics::Color PanelPoint(double x, double y) {
    graphics::Surface& canvas = forms->PlotWindow(1).Canvas();
    const auto& p = vesk::DrawCacheOf(1).hydrographScale;
    canvas.SetScale(p[1], p[4], p[2], p[3]);
    const graphics::Color colour = canvas.Point(x, y);
    const auto& w = vesk::DrawCacheOf(1).windowScale;
    canvas.SetScale(w[1], w[4], w[2], w[3]);
    return colour;
  }
};

TEST_F(HydrographSample, PlotDrawsThePanelAndAFrameStepMovesItsDayMarker) {
  Plot();
  EXPECT_EQ(S().hgYTitle, "Temperature (C)");
  EXPECT_LE(S().hgXMin, 2);
  EXPECT_GE(S().hgXMax, 366);
  // The marker of the first output day, 92, over the line of the run's first day; above the curve
  // (the file's highest value is 30.9) nothing else is drawn.
  const double above = (30.9 + S().hgYMax) / 2;
  const graphics::Color firstDayLine = graphics::PaletteColor(9);
  EXPECT_EQ(vesk::DrawCacheOf(1).hgTimeMarkerX, 92);
  EXPECT_NE(PanelPoint(92, above), graphics::kWhite);
  EXPECT_EQ(PanelPoint(93, above), graphics::kWhite);
  EXPECT_TRUE(forms->PlotWindow(1).Canvas().SavePng("hydrograph_sample_day92.png"));

  vesk::StepAnimationWindows(1);
  EXPECT_EQ(vesk::DrawCacheOf(1).hgTimeMarkerX, 93);
  EXPECT_EQ(PanelPoint(92, above), firstDayLine) << "the old marker is taken away, the first day's line stays";
  EXPECT_NE(PanelPoint(93, above), graphics::kWhite);
  EXPECT_NE(PanelPoint(93, above), firstDayLine);
  EXPECT_TRUE(prompter->messages.empty());
}

TEST_F(HydrographSample, PrintedWindowIsALandscapePageWithItsLabelsAndPanel) {
  Plot();
  const std::string pdf = programFolder + "/hydrograph_sample.pdf";
  auto printer = graphics::Surface::ForPrinter({pdf, "", "Window 1"});
  ASSERT_TRUE(vesk::PrintPlotWindow(forms->PlotWindow(1), *printer));
  EXPECT_TRUE(prompter->messages.empty()) << prompter->messages.front().prompt;
  EXPECT_EQ(printer->Orientation(), graphics::kPortrait) << "the printer's orientation is set back";
  EXPECT_EQ(vesk::plotDevices.printer, nullptr);
  EXPECT_EQ(vesk::plotDevices.currentPlotForm, &forms->PlotWindow(1));
  EXPECT_EQ(forms->PlotWindow(1).Canvas().Point(S().xMin, (S().yMin + S().yMax) / 2), graphics::kBlack)
      << "the window is drawn again on the screen";

  const std::string info = RunTool("pdfinfo", {QString::fromStdString(pdf)});
  std::smatch size;
  ASSERT_TRUE(std::regex_search(info, size, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+))"))) << info;
  EXPECT_GT(std::stod(size[1]), std::stod(size[2])) << info;
  const std::string text = RunTool("pdftotext", {QString::fromStdString(pdf), "-"});
  for (const char* label : {"DAY: 92.", "1 April 2004", "1980 DeGray Reservoir branch 1 inflow temperature", "Day"}) {
    EXPECT_NE(text.find(label), std::string::npos) << label << " in:\n" << text;
  }
  RunTool("pdftoppm", {"-png", "-r", "50", "-singlefile", QString::fromStdString(pdf), "hydrograph_sample_page"});
}


// The sample's windows on printers that fail or have nothing to print: a message where the page
// is lost, the orientation set back and the window drawn again on the screen either way.
class PrintOnSample : public PlotWindowTest {
 protected:
  void SetUp() override {
    PlotWindowTest::SetUp();
    ASSERT_TRUE(StartOnSample());
    Window().cmdgoplot_Click();
    prompter->messages.clear();
  }
  // A magenta corner on window w's picture, which a new draw paints over.
  void Mark(int w) {
    graphics::Surface& canvas = Plot(w).Canvas();
    canvas.SetScaleMode(graphics::ScaleMode::Pixels);
    canvas.Box(0, 0, 3, 3, graphics::Rgb(255, 0, 255), true);
  }
  bool Marked(int w) {
    graphics::Surface& canvas = Plot(w).Canvas();
    canvas.SetScaleMode(graphics::ScaleMode::Pixels);
    const bool marked = canvas.Point(1, 1) == graphics::Rgb(255, 0, 255);
    Plot(w).DrawOnScreen();
    return marked;
  }
};

TEST_F(PrintOnSample, APageThatCannotBeWrittenIsReportedAndTheWindowDrawnAgain) {
  auto printer = graphics::Surface::ForPrinter({programFolder + "/no such folder/page.pdf", "", "Window 3"});
  Mark(3);
  EXPECT_FALSE(vesk::PrintPlotWindow(Plot(3), *printer));
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_EQ(prompter->messages[0].prompt, "The page of window 3 could not be printed.");
  EXPECT_EQ(printer->Orientation(), graphics::kPortrait);
  EXPECT_EQ(vesk::plotDevices.printer, nullptr);
  EXPECT_FALSE(Marked(3));
}

TEST_F(PrintOnSample, ATimeDepthWindowShowingItsMapPicturePrintsNothing) {
  const int32_t mapItem = vesk::sharedDrawData.sections.windows.timeDepthItem[4];
  ASSERT_GE(mapItem, 1);
  vesk::portfolio.item[mapItem].itemPlotOptions[2] = 1;
  const std::string pdf = programFolder + "/map.pdf";
  auto printer = graphics::Surface::ForPrinter({pdf, "", "Window 4"});
  Mark(4);
  EXPECT_FALSE(vesk::PrintPlotWindow(Plot(4), *printer));
  EXPECT_TRUE(prompter->messages.empty());
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(printer->Orientation(), graphics::kPortrait);
  EXPECT_FALSE(Marked(4));
}

// The extent of what is drawn on a page rendered as a binary greymap (PGM), in pixels.
struct Ink {
  int width = 0, height = 0;
};
Ink InkOf(const std::string& pgm) {
  std::istringstream in(pgm);
  std::string magic;
  int w = 0, h = 0, maximum = 0;
  in >> magic >> w >> h >> maximum;
  in.get();
  if (magic != "P5" || w <= 0 || h <= 0 || maximum != 255) return {};
  const std::string pixels = pgm.substr(static_cast<size_t>(in.tellg()));
  if (pixels.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) return {};
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (static_cast<unsigned char>(pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]) >= 128)
        continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  return {right - left + 1, bottom - top + 1};
}

// The system's own printing: a PDF printer of the print scheduler made the user's default printer.
// The program starts after the printer is set up, as a user's does. (With no scheduler to be reached:
// NoPrinter_test.cpp, in a process of its own.)
class PrintOnSystemPrinter : public PlotWindowTest {
 protected:
  void StartAndPlot() {
    ASSERT_TRUE(StartOnSample());
    Window().cmdgoplot_Click();
    prompter->messages.clear();
  }
  void TearDown() override {
    PlotWindowTest::TearDown();
    if (queue.isEmpty()) return;
    unsetenv("PRINTER");
    QProcess::execute(QString(SOURCE_ROOT) + "/tests/support/cups_pdf_queue.sh", {"--remove", queue});
  }
  // The pages of the queue's PDF printer land in this folder.
  std::string printed;
  // The queue of this test's own, removed with it.
  QString queue;
};

TEST_F(PrintOnSystemPrinter, AWindowPrintedOnTheDefaultPrinterIsOneLandscapePage) {
  printed = scratch->File("printed");
  QProcess setup;
  setup.start(QString(SOURCE_ROOT) + "/tests/support/cups_pdf_queue.sh", {QString::fromStdString(printed)});
  ASSERT_TRUE(setup.waitForFinished(60000));
  const std::string reason = setup.readAllStandardError().toStdString();
  if (setup.exitCode() == 77) GTEST_SKIP() << "no PDF printer here: " << reason;
  ASSERT_EQ(setup.exitCode(), 0) << reason;
  queue = QString::fromUtf8(setup.readAllStandardOutput()).trimmed();
  // The user's default printer: the scheduler's own default is the whole machine's.
  setenv("PRINTER", queue.toStdString().c_str(), 1);
  StartAndPlot();
  ASSERT_TRUE(graphics::Surface::SystemPrinterExists());
  for (int w = 1; w <= vesk::kPlotWindows; ++w) EXPECT_TRUE(Plot(w).cmdPrint.Visible()) << w;

  // As the Print command does it, with the printer kept to look at afterwards.
  auto printer = graphics::Surface::ForPrinter({"", "", Plot(3).Caption()});
  ASSERT_TRUE(vesk::PrintPlotWindow(Plot(3), *printer));
  EXPECT_TRUE(prompter->messages.empty()) << prompter->messages.front().prompt;
  EXPECT_EQ(printer->Orientation(), graphics::kPortrait) << "the printer's orientation is set back";

  // The PDF printer converts the job in the scheduler's own time.
  std::string pdf, info;
  ASSERT_TRUE(WaitFor(
      [&] {
        for (const auto& entry : std::filesystem::directory_iterator(printed, std::filesystem::directory_options::skip_permission_denied))
          if (entry.path().extension() == ".pdf") pdf = entry.path().string();
        if (pdf.empty()) return false;
        info = RunTool("pdfinfo", {QString::fromStdString(pdf)});
        return info.find("Page size:") != std::string::npos;
      },
      90000))
      << "no page from the printer in " << printed;
  EXPECT_TRUE(std::regex_search(info, std::regex(R"(Pages:\s+1\n)"))) << info;
  // Landscape: a page shown wider than it is tall, or, as the scheduler feeds a portrait sheet,
  // the picture turned a quarter on it, its ink taller than wide where the window is wider.
  std::smatch size, turn;
  ASSERT_TRUE(std::regex_search(info, size, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+))"))) << info;
  ASSERT_TRUE(std::regex_search(info, turn, std::regex(R"(Page rot:\s+(\d+))"))) << info;
  const bool quarter = std::stoi(turn[1]) % 180 == 90;
  const double width = std::stod(size[quarter ? 2 : 1]), height = std::stod(size[quarter ? 1 : 2]);
  ASSERT_GT(Plot(3).Width(), Plot(3).Height());
  if (width <= height) {
    const Ink ink = InkOf(RunTool("pdftoppm", {"-gray", "-r", "20", "-singlefile", QString::fromStdString(pdf)}));
    ASSERT_GT(ink.width, 0) << "a blank page";
    EXPECT_GT(ink.height, ink.width) << "a portrait page of a window wider than tall";
  }
  RunTool("pdftoppm", {"-png", "-r", "50", "-singlefile", QString::fromStdString(pdf), "system_printer_page"});
  std::cout << "printed by the system's PDF printer: " << pdf << ", shown in system_printer_page.png\n";
}

}  // namespace
}  // namespace vesktest
