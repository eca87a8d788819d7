#pragma once
// The user's constituent descriptions ("const.def") laid over the plot-file table.
#include <string>

#include "postprocessor/portfolio/ConstituentTable.h"

namespace vesk {

// Line k that is not a comment ("*" first) replaces every field of code k; lines past the table's
// 250 codes are ignored. A missing file changes nothing.
void ReadConstituentDefinitions(const std::string& path, ConstituentTable& table);

// Takes the next comma-separated field off the front of line. Without a comma, or with the comma
// last, line stays as it is, so further calls give the same text again. The first "^3" of the
// field becomes the superscript three.
void TakeCommaField(std::string& line, std::string& field);

}  // namespace vesk
