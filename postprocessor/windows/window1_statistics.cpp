// The statistics of a Profile window's profiles against their field data: switched on and off for
// this window or all of them, and reported as text or as a workbook.
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "postprocessor/dialogs/frmstat.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/ExportCurveBlocks.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/portfolio/StatisticsReport.h"
#include "postprocessor/windows/window1.h"

namespace vesk {

void window1::cmdstat1_Click() {
  if (startup.animationRunning == 1) return;
  portfolio.portfolioChanged = 1;
  cmdstat1.SetChecked(!cmdstat1.Checked());
  MakeCurrent();
  portfolio.window[m_number].statisticsFlag = cmdstat1.Checked() ? 1 : 0;
  DrawOnScreen();
}

void window1::StatisticsAll_Click(int16_t flag) {
  if (startup.animationRunning == 1) return;
  portfolio.portfolioChanged = 1;
  ApplyToProfileWindows("cmdstat", [flag](int k) { portfolio.window[k].statisticsFlag = flag; });
}

void window1::cmdoverall_Click() {
  std::vector<StatisticsSums> sums(kPlotWindows + 1);
  for (int w = 1; w <= kPlotWindows; ++w) {
    const auto& s = DrawCacheOf(w).profileStatSums;
    sums[static_cast<size_t>(w)] = {s[1], s[2], s[3]};
  }
  PlotWindowForms().StatisticsBox().ShowText(OverallStatisticsText(m_number, sums));
}

void window1::cmdtable_Click() {
  std::vector<StatisticsRow> rows;
  for (int w = 1; w <= kPlotWindows; ++w) {
    const WindowDrawCache& cache = DrawCacheOf(w);
    const ProfileStatistics& stats = cache.profileStatistics;
    for (int p = 1; p <= cache.profileStatCount && p <= kProfileStatProfiles; ++p) {
      rows.push_back({stats.profileStatDay[p], stats.profileStats[p][1], stats.profileStats[p][2], stats.profileStatLabel[p],
                      stats.profileStatLocation[p]});
    }
  }
  SortStatisticsRows(rows);
  // The workbook is written whether or not a spreadsheet program is there to show it.
  const std::string path = base::JoinPath(programSettings.dataFolder, "statistics.xlsx");
  if (auto saved = StatisticsWorkbook(rows).Save(path); !saved) {
    base::MsgBox(saved.error().message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return;
  }
  if (!ExportOpener()(path)) {
    base::MsgBox("The spreadsheet program cannot be started to show the statistics table.\rIt is saved in " + path +
                     ".",
                 base::MsgButtons::OK, base::MsgIcon::Exclamation);
  }
}

}  // namespace vesk
