#pragma once
// The cross-sections of every segment for ADYN, a one-dimensional river model: per branch a
// header line, per segment its river mile and the outline of its section as points (elevation,
// offset from the centre line) in feet, from the top of the left bank down and up the right bank
// with offsets that always increase. The plain widths of the bathymetry file are used.
#include <string>

#include "interface/modelfiles/ModelDescription.h"
#include "platform/base/Array1.h"
#include "platform/base/Result.h"

namespace tez {

inline const std::string kAdynFileName = "xsecs.txt";

// The two notes shown before the export: the layer count with the bottom layer's height, and
// the layer tops from layer NLay - 1 up.
std::string AdynLayerNote(const ModelGrid& grid);
std::string AdynElevationNote(const ModelGrid& grid);

struct XsecPoints {
  base::Array1<double> elevation, offset;  // [1..count], ft
  int count = 0;
};
// The section of column i.
XsecPoints AdynSection(const ModelGrid& grid, const base::Array1<double>& layerElev, int i);

enum class XsecError { DoesNotFit, CannotWrite };
base::Status<XsecError> WriteAdynXsecs(const std::string& path, const ModelGrid& grid);

}  // namespace tez
