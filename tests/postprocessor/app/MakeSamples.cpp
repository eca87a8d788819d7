// Writes the bundled sample: a small run "lake" (a plot file from the test plot-file writer) and a
// portfolio "sample.fol" that plots it in three windows. Run it with the samples folder as its
// argument to make the committed files again.
//
// The portfolio names the run's folder as "samples/", relative to the program folder, which
// start-up makes the current folder; the build puts a copy of the run there.
#include <cstdio>
#include <string>

#include "platform/base/Path.h"
#include "postprocessor/portfolio/PortfolioWriter.h"
#include "tests/support/PlotFileWriter.h"

namespace {

testsupport::PlotFileLayout LakeRun() {
  testsupport::PlotFileLayout layout = testsupport::SimpleRun(8, 6, 5);
  layout.constituentCodes = {1, 12};
  for (auto& out : layout.outputs) {
    const float day = out.time.day;
    out.time.year = 2004;
    out.time.monthName = "May";
    out.time.surfaceElevation = 99.5f;
    // Tracer, dissolved oxygen, then temperature and the two velocities, cell by cell, layer by
    // layer, so each quantity shows its own pattern.
    for (int record = 1; record <= 5; ++record) {
      std::vector<float> cells;
      for (int layer = 1; layer <= 6; ++layer)
        for (int segment = 1; segment <= 8; ++segment)
          cells.push_back(record == 1   ? 10.0f * segment + day
                          : record == 2 ? 9.0f - 0.5f * layer + 0.1f * day
                          : record == 3 ? 24.0f - 1.5f * layer + 0.2f * day
                                        : 0.01f * segment);
      out.cells.push_back(cells);
    }
  }
  return layout;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <samples folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  testsupport::WritePlotFile(base::JoinPath(folder, "lake.w2p"), LakeRun());

  using namespace vesk;
  Portfolio portfolio;
  base::Array1<PlotWindowForm> windowForm(kPlotWindows);
  for (int w = 1; w <= kPlotWindows; ++w)
    windowForm[w] = {{"MS Sans Serif", 6.6f}, {(w - 1) % 2 * 9600, (w - 1) / 2 * 4800, 9600, 4800}};
  struct Sample {
    int16_t window, type, constituent, position;
    double location, second;
  };
  // Locations are the distances of segment boundaries (0 at the branch's first segment); an
  // Animation's first option is its starting day.
  const Sample samples[] = {{1, kAnimation, 22, 3, 1, 0}, {2, kProfile, 12, 2, 3, 3}, {3, kTimeSeries, 1, 1, 4, -1}};
  for (const Sample& sample : samples) {
    const int i = ++portfolio.itemCount;
    PortfolioItem& item = portfolio.item[i];
    item.itemWindow = sample.window;
    item.itemFolder = "samples/";
    item.itemRunName = "lake";
    item.itemModelType = kPlotFileRun;
    item.itemPlotType = sample.type;
    item.itemBranch = 1;
    item.itemConstituent = sample.constituent;
    item.itemConstituentPosition = sample.position;
    item.itemPlotOptions[1] = sample.location;
    item.itemPlotOptions[2] = sample.second;
    item.itemPlotOptions[3] = sample.type == kAnimation ? 0 : sample.location + 1;
    portfolio.window[sample.window].windowType = sample.type;
  }
  portfolio.units = "SI";
  return WritePortfolioFile(base::JoinPath(folder, "sample.fol"), portfolio, windowForm, {19200, 14400}) ? 0 : 1;
}
