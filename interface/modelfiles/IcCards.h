#pragma once
// Uniform initial conditions written into the control file: the INIT CND temperature and the 21
// CST ICON values, in place, every other line kept as it was.
#include <string>

#include "interface/modelfiles/TribInjection.h"
#include "platform/base/Array1.h"

namespace tez {

// temperatureText is the temperature box as typed: its number is written with one decimal at
// most, an empty box as a lone point. values(1..21) go to CST ICON, nine to a line. A card in a
// layout of labelled data lines (a "WB 1" line, one line per constituent) is refused, as is a
// card whose old data lines run to the end of the file.
InjectionStatus RewriteIcCards(const std::string& controlFilePath, const std::string& temperatureText,
                               const base::Array1<double>& values);

}  // namespace tez
