#include "interface/modelfiles/ConstituentCards.h"

#include <array>

#include "platform/base/Text.h"

namespace tez {
namespace {

constexpr size_t kFieldWidth = 8;

// By editor constituent 1..21: Tracer, Inorg SS, Coliform, TDS, Lab DOM, Ref DOM, Algae,
// Detritus, PO4-P, NH4, NO3-N, DO, Org Sed, TIC, Alkalinity, pH, CO2, Bicarb, Carb, Iron, CBOD.
const std::array<std::string, kEditorConstituents + 1> kLabelledNames = {
    "",     "TRACER", "ISS1", "COL1", "TDS", "LDOM", "RDOM", "ALG1", "LPOM", "PO4", "NH4",
    "NOx",  "DO",     "",     "TIC",  "ALK", "",     "",     "",     "",     "TFe", "CBOD1"};

}  // namespace

bool IsLabelledDataLine(const std::string& line) { return !base::Trim(base::Mid(line, 1, kFieldWidth)).empty(); }

int EditorConstituentOf(const std::string& labelledLine) {
  const std::string label = base::Trim(base::Mid(labelledLine, 1, kFieldWidth));
  for (int r = 1; r <= kEditorConstituents; ++r) {
    if (!kLabelledNames[static_cast<size_t>(r)].empty() && base::ToUpper(label) == base::ToUpper(kLabelledNames[static_cast<size_t>(r)])) {
      return r;
    }
  }
  return 0;
}

const std::string& LabelledName(int r) {
  static const std::string kNone;
  return r >= 1 && r <= kEditorConstituents ? kLabelledNames[static_cast<size_t>(r)] : kNone;
}

std::string WithLabelledValues(const std::string& line, const std::string& text) {
  const size_t note = line.find('!', kFieldWidth);
  const size_t end = note == std::string::npos ? line.size() : note;
  size_t fields = 0;
  for (size_t start = kFieldWidth; start < end; start += kFieldWidth) {
    if (!base::Trim(line.substr(start, std::min(kFieldWidth, end - start))).empty()) fields = (start - kFieldWidth) / kFieldWidth + 1;
  }
  if (fields == 0) fields = 1;
  std::string out = base::Mid(line, 1, kFieldWidth);
  out.resize(kFieldWidth, ' ');
  for (size_t f = 0; f < fields; ++f) out += base::PadLeft(text, kFieldWidth);
  if (note != std::string::npos) {
    // The note keeps its column where the values leave room for it.
    if (out.size() < note) out.resize(note, ' ');
    out += line.substr(note);
  }
  return out;
}

}  // namespace tez
