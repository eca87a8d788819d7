#include "interface/modelfiles/IcCards.h"

#include <utility>
#include <vector>

#include "interface/modelfiles/ControlFileReader.h"
#include "interface/modelfiles/FieldWriters.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/LineCursor.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

constexpr int kWidth = 8;
const std::string kLabel(8, ' ');

// The layout this rewrite knows has data lines without a label.
bool LabelledDataLine(const base::LineCursor& file) {
  const std::string* next = file.Peek();
  return next && !base::Trim(base::Mid(*next, 1, kWidth)).empty();
}

}  // namespace

InjectionStatus RewriteIcCards(const std::string& controlFilePath, const std::string& temperatureText,
                               const base::Array1<double>& values) {
  auto read = base::ReadLines(controlFilePath);
  if (!read) return InjectionFailure(read.error());
  std::string temperature = base::FormatPattern(base::ReadNumber(temperatureText), "#.#");
  base::LineFileWriter out(controlFilePath);
  base::LineCursor file(std::move(read.value()));
  bool skipping = false;
  std::string skippedFrom;
  while (const std::string* line = file.Next()) {
    const std::string card = base::ToLower(base::Mid(*line, 1, kWidth));
    if (card == "calculat" || card == "cst prin") {
      skipping = false;
    } else if (card == "init cnd" || card == "cst icon") {
      if (LabelledDataLine(file)) {
        return InjectionRefusal("The " + base::Trim(*line).substr(0, kWidth) +
                                " card of w2_con.npt has labelled data lines, which this editor does not write.");
      }
      out.Line(*line);
      skippedFrom = base::Trim(*line);
      skipping = true;
      std::string cardLine = kLabel;
      if (card == "init cnd") {
        std::vector<double> old;
        if (ReadStatus status = ReadFreeFormat(file, 3, old); !status) return InjectionFailure(status.error());
        FieldText t = RightJustifyReal(kWidth, temperature);
        if (!t) return InjectionFailure(t.error());
        cardLine += t.value();
        for (size_t i : {1, 2}) {
          FieldText field = RightJustifyReal(kWidth, old[i]);
          if (!field) return InjectionFailure(field.error());
          cardLine += field.value();
        }
        out.Line(cardLine);
      } else if (FieldStatus printed = PrintFieldsA(21, values, 9, "F", kWidth, out, kLabel); !printed) {
        return InjectionFailure(printed.error());
      }
      out.Line("");
      continue;
    }
    if (!skipping) out.Line(*line);
  }
  if (skipping) return InjectionRefusal("Error... no known card follows the card " + skippedFrom + " of w2_con.npt.");
  if (auto committed = out.Commit(); !committed) return InjectionFailure(committed.error());
  return {};
}

}  // namespace tez
