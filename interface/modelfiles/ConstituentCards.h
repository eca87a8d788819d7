#pragma once
// The constituent cards the input editor changes (CST ICON, CTR CON) come in two layouts: the
// older one of unlabelled lines, nine values to a line in the editor's 21-constituent numbering
// (that of const.def), and that of v4.0, one line per constituent headed by its name. The
// editor's constituents are matched to the lines of the labelled layout by name here, so that
// both tabs read and write the same lines.
#include <string>

namespace tez {

inline constexpr int kEditorConstituents = 21;

// A card's data lines are labelled when columns 1 to 8 of the first one are not blank.
bool IsLabelledDataLine(const std::string& line);

// The editor constituent (1..21) that a labelled constituent line is the line of; 0 for a
// constituent the editor does not set.
int EditorConstituentOf(const std::string& labelledLine);

// The name the labelled layout gives editor constituent r; "" for one it has no line for (the
// sediment and the carbonate species, which v4.0 computes rather than carries).
const std::string& LabelledName(int r);

// The line with its value fields, columns 9 on up to a "!" note or the line's end, replaced by
// text right-justified in 8 columns, one for each field that held a value (at least one); the
// label and the note stay as they stand.
std::string WithLabelledValues(const std::string& line, const std::string& text);

}  // namespace tez
