#include "postprocessor/portfolio/PortfolioWriter.h"

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"
#include "postprocessor/portfolio/PortfolioFormat.h"
#include "postprocessor/state.h"

namespace vesk {
namespace {

float Fraction(int32_t twips, int32_t screenTwips) {
  return screenTwips == 0 ? 0.0f : static_cast<float>(static_cast<double>(twips) / screenTwips);
}

std::string WindowValue(const WindowLineSpec& line, int w) {
  PlotWindowSettings& s = portfolio.window[w];
  const FormFont& font = windowForms.plotWindowFont[w];
  const int32_t width = windowForms.screenWidthTwips, height = windowForms.screenHeightTwips;
  switch (line.role) {
    case WindowRole::FontSize: return base::NumberTextSingle(font.size);
    case WindowRole::FontName: return font.name;
    case WindowRole::Top: return base::NumberTextSingle(Fraction(s.windowTop, height));
    case WindowRole::Left: return base::NumberTextSingle(Fraction(s.windowLeft, width));
    case WindowRole::Width: return base::NumberTextSingle(Fraction(s.windowWidth, width));
    case WindowRole::Height: return base::NumberTextSingle(Fraction(s.windowHeight, height));
    case WindowRole::Field:
    case WindowRole::Smoothing: break;
  }
  return FormatValue(line.field(s, line.k));
}

}  // namespace

void WritePortfolioFile() {
  base::LineFileWriter file(base::ToNativePath(portfolio.portfolioPath));
  file.Line(VersionTag(kCurrentPortfolioVersion));
  file.Line(portfolio.portfolioUnits);
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowSettings& s = portfolio.window[w];
    for (const WindowLineSpec& line : WindowBlockLines()) {
      if (line.role == WindowRole::Smoothing && s.windowType != kAnimation &&
          s.windowType != kTimeDepth)
        continue;
      file.Line(line.key + WindowValue(line, w));
      if (line.after == AfterLine::SaveAxes) SaveAxes(s);
    }
  }
  file.Line(kNumberOfItemsKey + base::NumberText(portfolio.itemCount));
  // Items keep their full folder, also one inside the program folder: an empty folder would be
  // read back as the data folder.
  for (int i = 1; i <= portfolio.itemCount; ++i) {
    for (const ItemLineSpec& line : ItemBlockLines())
      file.Line(line.key + FormatValue(line.field(portfolio.item[i], line.k)));
  }
  if (!file.Commit()) {
    base::MsgBox("Error while writing portfolio file\rDisk may be full or write protected, or "
                 "filename is invalid",
                 base::MsgButtons::OK, base::MsgIcon::Exclamation);
    portfolio.portfolioPath.clear();
  }
}

}  // namespace vesk
