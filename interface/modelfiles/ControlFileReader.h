#pragma once
// Reading a model's control file and its bathymetry files into a model description, and the
// tributary and initial-condition cards of the control file for the input editor. The readers
// give back what they read and what the user is to be told; the caller stores and shows it.
#include <string>
#include <utility>
#include <vector>

#include "interface/modelfiles/ModelDescription.h"
#include "interface/modelfiles/Report.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/Array1.h"
#include "platform/base/LineCursor.h"
#include "platform/base/Result.h"

namespace tez {

using ReadStatus = base::Status<RunError>;

// Bounds on what a control file or a Build File may ask for, checked before anything is sized: far
// above real models, far below what would exhaust memory. A file of a few lines can ask for the
// whole grid (a header, or two multipliers), so the cells are bounded on their own: a million is
// four times the grid the viewer reads, and each table of widths takes 8 MB.
inline constexpr int kMaxWaterbodies = 1000;
inline constexpr int kMaxSegments = 100000;
inline constexpr int kMaxLayers = 10000;
inline constexpr long long kMaxCells = 1000000;
inline constexpr int kMaxTributaries = 10000;

// Reads count fields of width characters, perLine to a line, the first after skip columns, from
// the next lines into values(1..count), which the caller sizes. A field past a line's end is
// empty and reads as 0. Reading past the end of the file fails with error 62.
ReadStatus ReadFieldBlock(base::LineCursor& file, int count, int perLine, int width, base::Array1<double>& values,
                          int skip);
ReadStatus ReadFieldBlock(base::LineCursor& file, int count, int perLine, int width, base::Array1<std::string>& values,
                          int skip);

// count values one after another from the following lines, separated by blanks, commas or line
// ends, the label columns 1 to 8 of each line skipped; the rest of the last line used is dropped.
ReadStatus ReadFreeFormat(base::LineCursor& file, size_t count, std::vector<double>& values);

// How a control-file read failed. RunTime: a numbered failure, in the short or long report.
// BranchCount: the branch-count warning has told it. Location: a LOCATION check. CommaSeparated:
// a bathymetry file in the comma form. NotFixedColumn: no GRID card, as in a control file of
// the comma form. MissingCard: a card that the bathymetry cannot be read without.
enum class W2ConError { RunTime, BranchCount, Location, CommaSeparated, NotFixedColumn, MissingCard };

struct W2ConRead {
  // The description given, with what this file's cards and bathymetry feed; to be stored only
  // when the read succeeded, so that a failed open leaves the model that was open before.
  ModelDescription model;
  Report<W2ConError> report;
};

// Reads the control file named by model.control.controlFilePath and, unless key is "findmet",
// the bathymetry file of every waterbody.
W2ConRead ReadW2Con(ModelDescription model, const std::string& key);

struct TribRead {
  ControlFileData control;  // the one given, with NTR and tribs as the file gives them
  Report<RunError> report;  // missing-elevation warnings; a failure goes to the caller's handling
};

// The IN/OUTFL and TRIB cards of the control file into NTR and tribs.
TribRead ReadTribCards(ControlFileData control);

// The INIT CND temperature and the 21 CST ICON values into constituentValues(1..21): nine to a
// line, or from the labelled lines of their constituents, NaN for one that such a card has no
// line for. Failures go to the caller.
ReadStatus ReadIcCards(const ModelDescription& model, double& initialTemperature,
                       base::Array1<double>& constituentValues);

}  // namespace tez
