#pragma once
// Reading a model's control file and its bathymetry files into the model description, and the
// tributary and initial-condition cards of the control file for the input editor.
#include <string>
#include <utility>
#include <vector>

#include "interface/modelfiles/ModelDescription.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/Array1.h"
#include "platform/base/LineCursor.h"
#include "platform/base/Result.h"

namespace tez {

using ReadStatus = base::Status<RunError>;

// Bounds on what a control file may ask for, checked before anything is sized: far above real
// models, far below what would exhaust memory.
inline constexpr int kMaxWaterbodies = 1000;
inline constexpr int kMaxSegments = 100000;
inline constexpr int kMaxLayers = 10000;
inline constexpr long long kMaxCells = 20000000;
inline constexpr int kMaxTributaries = 10000;

// Reads count fields of width characters, perLine to a line, the first after skip columns, from
// the next lines into values(1..count), which the caller sizes. A field past a line's end is
// empty and reads as 0. Reading past the end of the file fails with error 62.
ReadStatus ReadFieldBlock(base::LineCursor& file, int count, int perLine, int width, base::Array1<double>& values,
                          int skip);
ReadStatus ReadFieldBlock(base::LineCursor& file, int count, int perLine, int width, base::Array1<std::string>& values,
                          int skip);

// Reads the control file named by control.controlFilePath and, unless key is "findmet", the
// bathymetry file of every waterbody. A failure has been shown to the user when this returns.
ReadStatus ReadW2Con(ModelDescription& model, const std::string& key);

// The IN/OUTFL and TRIB cards into NTR and tribs. Only the missing-elevation warning is shown;
// other failures go to the caller.
ReadStatus ReadTribCards(ModelDescription& model);

// The INIT CND temperature and the 21 CST ICON values into constituentValues(1..21). Failures go
// to the caller.
ReadStatus ReadIcCards(const ModelDescription& model, double& initialTemperature,
                       base::Array1<double>& constituentValues);

}  // namespace tez
