#pragma once
// Uniform initial conditions written into the control file: the INIT CND temperature and the 21
// CST ICON values, in place, every other line kept as it was.
#include <string>

#include "interface/modelfiles/TribInjection.h"
#include "platform/base/Array1.h"

namespace tez {

// temperatureText is the temperature box as typed: its number is written with one decimal at
// most, an empty box as a lone point; the other INIT CND values stay as they stand. values(1..21)
// go to CST ICON: nine to a line in the unlabelled layout; in the labelled one (a "Wb 1" line,
// one line per constituent) into each constituent's line, every waterbody's field. Refused: a
// value a labelled CST ICON card has no line for, and a card whose old data lines run to the end
// of the file.
InjectionStatus RewriteIcCards(const std::string& controlFilePath, const std::string& temperatureText,
                               const base::Array1<double>& values);

}  // namespace tez
