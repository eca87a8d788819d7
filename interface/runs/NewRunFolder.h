#pragma once
// Making a new run folder from a base run: its input files, pre-processor programs, portfolios and
// one model program copied, the run renamed after the new folder in its vesk.npt and in the
// portfolio items of the base run, and on the way one card of one input file changed.
#include <string>
#include <vector>

#include "interface/modelfiles/RunError.h"
#include "platform/base/Result.h"

namespace tez {

// A folder's model programs ("w2*.exe", and builds for Linux: runnable files "w2*" without
// ".exe") and input files ("*.npt") as the run-folder form lists them: each a lower-cased name
// without folder, in listing order, and the entry chosen at first. The input files are listed
// whether or not a model program is there.
struct RunFolderListing {
  std::vector<std::string> executables, inputFiles;
  int executable = -1, inputFile = -1;  // indexes, -1 for none
};
// The failure's message, as the form shows it ("Error finding w2*.exe files").
base::Result<RunFolderListing, RunError> ListRunFolder(const std::string& baseFolder);

// The card headers of an input file: the line after each blank line, and in a file that is not a
// control file also its third line; blank ones left out. Error 62 when a blank line ends the file
// (headers found before it come with the error's message as the part of it the form lists).
struct CardHeaders {
  std::vector<std::string> headers;
  std::string failure;  // the message when the file could not be read whole; "" when it was
};
CardHeaders ReadCardHeaders(const std::string& path, const std::string& entry);

// The card of a header: the last block of lines that starts with a line holding the header and
// runs to the next blank line, its lines joined by CR LF.
base::Result<std::string, RunError> LoadCard(const std::string& path, const std::string& header);

// Copies source to target with every card of the header replaced by the edited text. Refused with
// a message: an empty header (it would take every line for a header) and a target that is the
// source itself (the copy would read what it writes).
base::Status<RunError> WriteModifiedFile(const std::string& source, const std::string& target,
                                         const std::string& header, const std::string& edited);

// The lines of a portfolio for the new run: in the items of the base run (their folder the base
// folder and their run name the base folder's name, case ignored) the folder becomes the output
// folder and the run name the new run's; in the title lines the first base name, case ignored,
// becomes the new run name. Every other byte stays.
std::string RewritePortfolio(const std::string& bytes, const std::string& baseFolder, const std::string& outputFolder);
// vesk.npt for the new run: the line after the plot-file label keeps its 8-character waterbody
// label and names the new run. Error 62 when no line follows the label, 5 when there is no label.
base::Result<std::string, RunError> RewriteVeskRunName(const std::string& bytes, const std::string& newRunName);

// A folder as typed, as the steps take it: blanks around it and one trailing separator dropped.
std::string TidyFolder(const std::string& folder);

// The run's name after its folder: the last part of the path, lower-cased.
std::string RunNameOfFolder(const std::string& folder);

// Adds the base run's files to the output folder (made when missing): input files, files named by
// "ttr*.npt" files and "pre*.exe" programs when they are not there yet; portfolios rewritten and
// the model program always; vesk.npt renamed. The failure's message is the whole text to show.
base::Status<RunError> AddRemainingFiles(const std::string& baseFolder, const std::string& outputFolder,
                                         const std::string& executable);

}  // namespace tez
