#pragma once
// What a run folder tells about a model run: its control file, the plot file that its vesk.npt
// names, and the plot files an earlier run of that name left behind. A run folder holds the model
// program beside its input files; every lookup starts from the path of a file in it.
#include <string>
#include <vector>

#include "interface/modelfiles/PathHelpers.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/Result.h"

namespace tez {

// The run's control file: the first ".npt" file of the folder of path whose name holds "con.npt",
// case ignored ("w2_con.npt", not "w2_con_old.npt"); "" when the folder has none or path has no
// folder part.
std::string FindControlFile(const std::string& path);

struct RunPlotFile {
  // The plot file vesk.npt names, in the folder of path; "" when vesk.npt is missing or names none.
  std::string path;
  // The message for a missing vesk.npt, for the caller to show; "" when there is none.
  std::string notice;
};

// Reads the run name from the vesk.npt beside the run's control file: the line after the first
// one holding "vesk plot file" (case ignored), from its 9th character on, blanks trimmed. Fails
// with error 62 when that label line is the last line, and with the read's failure when the file
// cannot be read.
base::Result<RunPlotFile, RunError> GetRunPlotFile(const std::string& path);

// The plot files of an earlier run named runName in folder: the ".w2p" files whose names start
// with runName, case ignored, in listing order; runName "" takes every plot file. The run name is
// taken as it stands: "*" or "?" in it match only themselves.
base::Result<std::vector<std::string>, PathError> FindOldPlotFiles(const std::string& folder,
                                                                    const std::string& runName);

// The question before the old plot files are deleted.
std::string OldPlotFilesQuestion(const std::vector<std::string>& files);

}  // namespace tez
