/*
 * Writes a portfolio as lines of key and value: version tag, units, a block for each plot window,
 * the item count, then a block for each item. The tables WindowBlockLines and ItemBlockLines set
 * the keys and their order, and WindowValue supplies a window line's value either from the form or
 * from the settings record. Lines go to a LineFileWriter, whose Commit at the end decides between
 * success and the one error.
 */
#include "postprocessor/portfolio/PortfolioWriter.h"

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/TextFile.h"
#include "postprocessor/portfolio/PortfolioFormat.h"

namespace vesk {
namespace {

// Divides in double and narrows once at the end: 3840 twips on a screen of 15360 give 0.25. A
// screen size of 0 gives 0 instead of a division by zero.
float Fraction(int32_t twips, int32_t screenTwips) {
  return screenTwips == 0 ? 0.0f : static_cast<float>(static_cast<double>(twips) / screenTwips);
}

// Font and placement come from the live form, everything else from the settings record through the
// line's field accessor, with line.k passed on to it.
std::string WindowValue(const WindowLineSpec& line, PlotWindowSettings& s, const PlotWindowForm& form,
                        ScreenTwips screen) {
  const FormPlacement& p = form.placement;
  switch (line.role) {
    case WindowRole::FontSize: return base::NumberTextSingle(form.font.size);
    case WindowRole::FontName: return form.font.name;
    case WindowRole::Top: return base::NumberTextSingle(Fraction(p.top, screen.height));
    case WindowRole::Left: return base::NumberTextSingle(Fraction(p.left, screen.width));
    case WindowRole::Width: return base::NumberTextSingle(Fraction(p.width, screen.width));
    case WindowRole::Height: return base::NumberTextSingle(Fraction(p.height, screen.height));
    case WindowRole::Field:
    case WindowRole::Smoothing: break;
  }
  return FormatValue(line.field(s, line.k));
}

}  // namespace

base::Status<PortfolioWriteError> WritePortfolioFile(const std::string& path,
                                                     const Portfolio& portfolio,
                                                     const base::Array1<PlotWindowForm>& windowForm,
                                                     ScreenTwips screen) {
  base::LineFileWriter file(base::ToNativePath(path));
  file.Line(VersionTag(kCurrentPortfolioVersion));
  file.Line(portfolio.units);
  for (int w = 1; w <= kPlotWindows; ++w) {
    // The line tables address fields of a record they may change; this copy is only read.
    PlotWindowSettings s = portfolio.window[w];
    for (const WindowLineSpec& line : WindowBlockLines()) {
      // Smoothing lines belong to Animation and Time-Depth windows alone, so the length of a block
      // depends on its window type.
      if (line.role == WindowRole::Smoothing && s.windowType != kAnimation &&
          s.windowType != kTimeDepth)
        continue;
      file.Line(line.key + WindowValue(line, s, windowForm[w], screen));
    }
  }
  file.Line(kNumberOfItemsKey + base::NumberText(portfolio.itemCount));
  // Items keep their full folder, also one inside the program folder: an empty folder would be
  // read back as the data folder.
  for (int i = 1; i <= portfolio.itemCount; ++i) {
    // A copy again, because the item accessors also take a record they may change.
    PortfolioItem item = portfolio.item[i];
    for (const ItemLineSpec& line : ItemBlockLines()) file.Line(line.key + FormatValue(line.field(item, line.k)));
  }
  if (!file.Commit())
    return base::Error<PortfolioWriteError>{
        PortfolioWriteError::WriteFailed,
        "Error while writing portfolio file\rDisk may be full or write protected, or filename is "
        "invalid",
        path};
  return {};
}

}  // namespace vesk
