#pragma once
// Volume-elevation tables of the model grid: for every layer the elevation of its top and the
// volume of the cells below it, per branch or per segment range, in million cubic metres. The
// computations take the widths to use, so that adjusted widths give adjusted tables; nothing here
// shows a message: a refused range comes back with the text for the caller to show.
#include <string>
#include <vector>

#include "interface/modelfiles/ModelDescription.h"
#include "platform/base/Array1.h"
#include "platform/base/CellArray1.h"
#include "platform/base/Result.h"

namespace tez {

inline const std::string kBranchTableName = "br_vol.bybranch.txt";
inline const std::string kRangeTableName = "br_vol.bysegrange.txt";

// The syntax message of a range text is a warning; the others are plain notes.
enum class RangeError { Syntax, NoDash, NegativeStart, UpstreamMissing, DownstreamMissing };

struct VolumeColumns {
  base::Array1<double> layerElev;            // [0..NLay] top of layer k, m
  std::vector<base::Array1<double>> volume;  // [0..]: branch jb or range r at jb - 1, [0..NLay] Mm3
  base::Array1<double> totalVol;             // [0..NLay] Mm3
  std::vector<std::string> heads;            // the range texts; empty for branches
};

// The tops of layers 1..NLay in m, from the bottom of waterbody 1, which serves every branch
// whatever its waterbody.
base::Array1<double> LayerTops(const ModelGrid& grid);

// widths is the working copy of CWidth, 0..NCol by 0..NLay at least. Only positive widths count.
VolumeColumns ComputeBranchVolumes(const ModelGrid& grid, const base::CellArray1<double>& widths);

// Splits a range text at runs of blanks; a blank beside a dash is refused.
base::Result<std::vector<std::string>, RangeError> CheckSegRangeSyntax(const std::string& text);

// The ranges of text, each "first-last" within the columns 0..DS(NBr) + 1. The total counts every
// width of every column, boundary columns and negative widths included.
base::Result<VolumeColumns, RangeError> ComputeRangeVolumes(const ModelGrid& grid,
                                                            const base::CellArray1<double>& widths,
                                                            const std::string& text);

// The table lines, title first; a value that fits no field fails with the field writer's message.
enum class TableError { DoesNotFit, CannotWrite };
base::Result<std::vector<std::string>, TableError> BranchVolumeLines(const std::string& title,
                                                                     const VolumeColumns& v);
base::Result<std::vector<std::string>, TableError> RangeVolumeLines(const std::string& title,
                                                                    const VolumeColumns& v);
// Writes the lines at path, replacing an earlier table only when the whole table is written.
base::Status<TableError> WriteVolumeTable(const std::string& path,
                                          const base::Result<std::vector<std::string>, TableError>& lines);

}  // namespace tez
