#include "interface/modelfiles/IcCards.h"

#include <optional>
#include <utility>
#include <vector>

#include "interface/modelfiles/ConstituentCards.h"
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

std::string CardOf(const std::string& line) { return base::ToLower(base::Mid(line, 1, kWidth)); }

bool LabelledCard(const base::LineCursor& file) {
  const std::string* next = file.Peek();
  return next && IsLabelledDataLine(*next);
}

// count values one after another from the following lines, as their texts: the water type
// "FRESH" stays a word. Separated by blanks, commas or line ends, the label columns skipped;
// nothing when the file ends first.
std::optional<std::vector<std::string>> FreeFormatTexts(base::LineCursor& file, size_t count) {
  std::vector<std::string> texts;
  while (texts.size() < count) {
    const std::string* line = file.Next();
    if (!line) return std::nullopt;
    for (const std::string& part : base::Split(base::Mid(*line, kWidth + 1), ' ')) {
      for (const std::string& text : base::Split(part, ',')) {
        if (!base::Trim(text).empty() && texts.size() < count) texts.push_back(base::Trim(text));
      }
    }
  }
  return texts;
}

// The first editor constituent with a value that a labelled CST ICON card has no line for; 0
// when every value has its line.
int ValueWithoutLine(const std::vector<std::string>& lines, const base::Array1<double>& values) {
  std::vector<bool> hasLine(kEditorConstituents + 1, false);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (CardOf(lines[i]) != "cst icon" || i + 1 >= lines.size() || !IsLabelledDataLine(lines[i + 1])) continue;
    for (size_t j = i + 1; j < lines.size() && !base::Trim(lines[j]).empty(); ++j) {
      hasLine[static_cast<size_t>(EditorConstituentOf(lines[j]))] = true;
    }
    for (int r = 1; r <= kEditorConstituents; ++r) {
      if (values[static_cast<size_t>(r)] != 0 && !hasLine[static_cast<size_t>(r)]) return r;
    }
  }
  return 0;
}

// The data lines of a labelled card, to its blank line: INIT CND gets the temperature in its
// first field, CST ICON each constituent's value in every waterbody's field; the rest as it stands.
InjectionStatus LabelledLines(const std::string& card, base::LineCursor& file, std::string temperature,
                              const base::Array1<double>& values, base::LineFileWriter& out) {
  FieldText t = RightJustifyReal(kWidth, temperature);
  if (!t) return InjectionFailure(t.error());
  while (const std::string* next = file.Peek()) {
    if (base::Trim(*next).empty()) break;
    const std::string line = *file.Next();
    if (card == "init cnd") {
      std::string label = base::Mid(line, 1, kWidth);
      label.resize(kWidth, ' ');
      out.Line(label + t.value() + base::Mid(line, 2 * kWidth + 1));
      continue;
    }
    const int r = EditorConstituentOf(line);
    if (r == 0) {
      out.Line(line);
      continue;
    }
    double value = values[static_cast<size_t>(r)];
    FieldText field = RightJustifyReal(kWidth, value);
    if (!field) return InjectionFailure(field.error());
    out.Line(WithLabelledValues(line, base::Trim(field.value())));
  }
  return {};
}

}  // namespace

InjectionStatus RewriteIcCards(const std::string& controlFilePath, const std::string& temperatureText,
                               const base::Array1<double>& values) {
  auto read = base::ReadLines(controlFilePath);
  if (!read) return InjectionFailure(read.error());
  if (const int r = ValueWithoutLine(read.value(), values)) {
    const std::string& name = LabelledName(r);
    return InjectionRefusal("The CST ICON card of w2_con.npt has no line for constituent " + std::to_string(r) +
                            (name.empty() ? "" : " (" + name + ")") + ", so its initial value cannot be set.");
  }
  std::string temperature = base::FormatPattern(base::ReadNumber(temperatureText), "#.#");
  base::LineFileWriter out(controlFilePath);
  base::LineCursor file(std::move(read.value()));
  bool skipping = false;
  std::string skippedFrom;
  while (const std::string* line = file.Next()) {
    const std::string card = CardOf(*line);
    if (card == "calculat" || card == "cst prin") {
      skipping = false;
    } else if (card == "init cnd" || card == "cst icon") {
      out.Line(*line);
      if (LabelledCard(file)) {
        if (auto written = LabelledLines(card, file, temperature, values, out); !written) return written;
        skipping = false;
        continue;
      }
      skippedFrom = base::Trim(*line);
      skipping = true;
      std::string cardLine = kLabel;
      if (card == "init cnd") {
        // The ice thickness and the water type are kept as they stand.
        std::optional<std::vector<std::string>> old = FreeFormatTexts(file, 3);
        if (!old) {
          return InjectionFailure(base::Error<RunError>{ErrInputPastEnd(), ErrorText(ErrInputPastEnd()), controlFilePath});
        }
        FieldText t = RightJustifyReal(kWidth, temperature);
        if (!t) return InjectionFailure(t.error());
        cardLine += t.value();
        for (size_t i : {1, 2}) {
          FieldText field = RightJustifyReal(kWidth, (*old)[i]);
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
