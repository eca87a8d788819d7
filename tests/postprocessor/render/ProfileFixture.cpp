/*
 * Prepares one Profile window in the global program state and draws it through whichever renderer
 * a test passes in. A test first adds items and observation files, which change the portfolio, and
 * then calls Draw. That sends the renderer to the window's canvas or to a PDF page and hands its
 * result to KeepDrawChanges. Afterwards the side file and the page text can be read back from the
 * scratch folder.
 */
#include "tests/postprocessor/render/ProfileFixture.h"

#include <QProcess>
#include <QStringList>
#include <fstream>
#include <sstream>

#include "platform/base/TextFile.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/draw/PrintedText.h"
#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/state.h"
#include "tests/support/PlotItems.h"
#include "tests/support/SectionRun.h"

namespace vesk {

void ProfileTest::SetUp() {
  // Also lets a test call SetUp again between its cases, since the items of the previous case are
  // dropped here.
  ResetProgramState();
  programFlags.currentWindow = 1;
  plotDevices.currentPlotForm = &window;
  programSettings.dataFolder = folder.Path();
  testsupport::WritePlotFile(folder.File("run.w2p"), testsupport::SectionRun());
  PlotWindowSettings& s = portfolio.window[1];
  s.windowType = kProfile;
  s.xMin = 0, s.xMax = 12, s.xStep = 2, s.yMin = 40, s.yMax = 100, s.yStep = 10;
  // Room above the plot for the legend rows and beside it for the statistics.
  base::Array1<double>& scale = CurrentDrawCache().windowScale;
  // Left, right, bottom, top: 40 m above yMax for the legend and 4 km to the right of xMax for the
  // statistics.
  scale[1] = -1, scale[2] = 16, scale[3] = 30, scale[4] = 140;
  Canvas().SetScale(scale[1], scale[4], scale[2], scale[3]);
  Canvas().SetFontName("Arial");
  Canvas().SetFontSize(8);
  pdfPath = folder.File("profile.pdf");
}

int ProfileTest::AddItem(double day, double location) {
  PortfolioItem& it = testsupport::AddRunItem(1, folder.Path(), "run", kProfile);
  it.itemConstituent = 1;
  // The location only feeds the titles. The segment comes from option 3, which is fixed, so items
  // with locations 12.5 and 0.5 show the same profile.
  it.itemPlotOptions[1] = location;
  it.itemPlotOptions[2] = day;
  it.itemPlotOptions[3] = 3;
  // Items are appended, so the new count is also the new item's slot, counted from 1.
  return portfolio.itemCount;
}

void ProfileTest::GiveFieldData(int item, const std::string& lines) {
  const std::string path = folder.File("field" + std::to_string(item) + ".txt");
  // The temporary stream closes at the end of the statement, so the file is complete before
  // anything draws.
  std::ofstream(path, std::ios::binary) << lines;
  PortfolioItem& it = portfolio.item[static_cast<size_t>(item)];
  it.itemPlotFieldData = 1;
  it.itemFieldDataFile = path;
}

RenderResult ProfileTest::Draw(const Renderer& renderer, int device) {
  const PlotFrame frame = PlotFrameOf(1);
  const base::Array1<double>& scale = CurrentDrawCache().windowScale;
  // Two legend columns, rounded up: 5 items need 3 rows and 12 need 6. The cast matters for an
  // empty window, where an unsigned 0 - 1 would wrap; here it gives 1 row.
  const int rows = (static_cast<int>(frame.items.size()) - 1) / 2 + 1;
  if (device == 0) {
    const RenderResult result = renderer(RenderArea{.window = 1, .device = 0, .surface = Canvas(), .frame = frame,
                                                    .plotLeft = scale[1], .plotRight = scale[2], .plotBottom = scale[3],
                                                    .plotTop = scale[4], .legendRows = rows, .printerText = {}});
    KeepDrawChanges(1, result);
    return result;
  }
  auto printer = graphics::Surface::ForPrinter({pdfPath, "", "profile"});
  auto work = CreateWorkCanvas();
  printer->SetScale(scale[1], scale[4], scale[2], scale[3]);
  // The global pointer is valid only during this call, because the printer is a local, and is
  // cleared again below.
  plotDevices.printer = printer.get();
  RenderResult result = renderer(RenderArea{.window = 1, .device = 1, .surface = *printer, .frame = frame,
                                            .plotLeft = scale[1], .plotRight = scale[2], .plotBottom = scale[3],
                                            .plotTop = scale[4], .legendRows = rows,
                                            .printerText = PrinterText{*printer, *work, drawState.printing}});
  EXPECT_TRUE(printer->EndDoc());
  plotDevices.printer = nullptr;
  KeepDrawChanges(1, result);
  return result;
}

std::string ProfileTest::SideFile() const {
  // A missing file gives a text of its own, so it can't be mistaken for a side file that exists
  // but is empty.
  auto bytes = base::ReadBytes(folder.File("window1.tmp"));
  return bytes ? bytes.value() : "<no side file>";
}

std::vector<std::string> ProfileTest::SideFileLines() const {
  auto lines = base::ReadLines(folder.File("window1.tmp"));
  return lines ? lines.value() : std::vector<std::string>{"<no side file>"};
}

std::string ProfileTest::PdfText() const {
  QProcess process;
  process.start("pdftotext", QStringList{QString::fromStdString(pdfPath), "-"});
  if (!process.waitForFinished(60000)) return "";
  return process.readAllStandardOutput().toStdString();
}

}  // namespace vesk
