#pragma once
// Injecting water into chosen cells of a model: every selected cell of GCSel becomes a tributary
// placed at its layer, its share of the total flow is worked out, its flow, temperature and
// concentration files are written, and the tributary cards of the control file are rewritten in
// place. Nothing here shows a message: a refusal or failure comes back with the text to show, and
// the control file is replaced only once its whole new text is made.
#include <string>
#include <vector>

#include "interface/modelfiles/ModelDescription.h"
#include "platform/base/Array1.h"
#include "platform/base/FileDescriptor.h"
#include "platform/base/Result.h"

namespace tez {

enum class InjectionError { Refused, Failed };
using InjectionStatus = base::Status<InjectionError>;

// Ends every refusal, so the user knows the files on disk are as they were.
inline const std::string kNoChanges = "No changes made to w2_con.npt!";

// A refusal: the message, then kNoChanges.
base::Error<InjectionError> InjectionRefusal(const std::string& message);

template <class Kind>
base::Error<InjectionError> InjectionFailure(const base::Error<Kind>& error) {
  return {InjectionError::Failed, error.message, error.where};
}

struct InjectionCell {
  int segment = 0, layer = 0;
  double share = 0;        // as typed in the grid picker, 0 for none
  double top = 0, bottom = 0;  // elevations of the layer, in the segment's waterbody
};

// The selected cells, column by column and within a column from the top layer down. A cell's top
// is the top of its layer counted up from the bottom elevation of its segment's waterbody; the
// bottom of the last layer is elBot.
std::vector<InjectionCell> InjectionCells(const ModelGrid& grid, double elBot);

// Marks the cells of the control file's tributaries as selected without a share: every water cell
// of layers 2..NLay-1 of a distributed or density-placed tributary's segment, the layer whose top
// is the elevation of a specified one. Marks add up; nothing is unmarked. Gives the numbers of the
// tributaries whose placement is none of these, which mark nothing.
std::vector<int> MarkExistingTribs(ModelGrid& grid, const ControlFileData& control);

// The constituent names of const.def [1..21]: from the first line that names the tracer on, the
// text between the second and third comma of each line (empty when a line has fewer commas).
base::Result<base::Array1<std::string>, base::FileError> ReadConstNames(const std::string& path);

// Q shared among the used columns by segment length and within a column by the cells' shares:
// none gives an even split, shares summing to 1 or more are scaled to the column flow, smaller
// ones leave the rest to the cells without a share. One flow per cell, in the cells' order.
std::vector<double> SplitFlow(const ModelGrid& grid, const std::vector<InjectionCell>& cells, double Q);

// The "first day is after the last day" refusal; nothing when the days are in order.
InjectionStatus CheckInjectionDays(double first, double last);

// One row of a tributary file: its day, and whether it lies inside the injection window.
struct WindowRow {
  double day = 0;
  bool inside = false;
};

// The rows of a tributary file: zero before and after the injection days, with steps a day
// outside them, and the run's start and end always written.
std::vector<WindowRow> WindowRows(double TMSTRT, double TMEND, double first, double last);

// The constituents whose concentrations the ctr files carry, in the order the model reads them:
// the order of the control file's CTR CON lines. The older unlabelled layout counts them 1..21;
// the labelled one (v4.0) names them, and a concentration for a constituent it has no line for
// is refused, since the model could not be told of it.
base::Result<std::vector<int>, InjectionError> TribConstituentColumns(const std::string& controlFilePath,
                                                                     const base::Array1<double>& concentrations);

struct TribFileValues {
  std::string folder;               // of the control file; every file goes here
  double TMSTRT = 0, TMEND = 0;
  double first = 0, last = 0;       // injection days, already within the run
  std::vector<double> cellFlows;    // one per tributary; fractions in the supplemental mode
  std::string supplementalFlowFile; // empty unless the flows scale this file's flows
  double temperature = 0;
  base::Array1<double> concentrations;    // [1..21]
  base::Array1<std::string> constNames;   // [1..21]
  std::vector<int> columns;               // TribConstituentColumns
};

// Writes "qtr_tr<n>.npt", "ttr_tr<n>.npt" and "ctr_tr<n>.npt" for every tributary.
InjectionStatus WriteTribFiles(const TribFileValues& values);

// Rewrites the tributary cards of the control file for the cells: the count on IN/OUTFLOW, every
// cell a SPECIFY tributary at its segment, top and bottom, TRIB INT one entry per tributary (the
// old ones first, "OFF" beyond), CTR CON "ON" for every constituent of columns, in the card's own
// layout, and the file names of the new tributary files. Every other line stays as it was.
InjectionStatus RewriteTribCards(const std::string& controlFilePath, const std::vector<InjectionCell>& cells,
                                 const std::vector<int>& columns);

}  // namespace tez
