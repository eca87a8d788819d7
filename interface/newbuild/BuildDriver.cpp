/*
 * Runs a whole build in one pass, from checking the run name to the closing status text. Up to the
 * overwrite question a refusal returns early with nothing written; after it, a failed file is
 * shown, its name is added to a shared list, and the build carries on with the next one. The order
 * matters: branch ends are found first, the bathymetry and template copies follow, then the outlet
 * elevations that the control file takes, and last the side files, which depend on how the control
 * file ended. The list of failed names decides which status text is given.
 */
#include "interface/newbuild/BuildDriver.h"

#include <iterator>
#include <utility>

#include "interface/buildfile/FindUSDS.h"
#include "interface/helpers/Warnings.h"
#include "interface/modelfiles/BathymetryFile.h"
#include "interface/modelfiles/ControlFileWriter.h"
#include "interface/modelfiles/GraphFiles.h"
#include "interface/modelfiles/PathHelpers.h"
#include "interface/modelfiles/TemplateFiles.h"
#include "interface/modelfiles/VeskControlFile.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "platform/forms/MousePointer.h"

namespace tez {
namespace {

constexpr double kJoinsAnotherBranch = -9999.0;

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// The run name may only name a plot file inside the build folder: empty, or holding a folder
// separator, it would name a file "/.w2p" or one in another folder.
bool RunNameUsable(const std::string& runName) {
  return !runName.empty() && runName.find('/') == std::string::npos && runName.find('\\') == std::string::npos;
}

// An answer other than Yes, whatever it is, counts as a refusal and keeps the earlier run.
bool AskOverwrite(const std::string& runPlotFile) {
  const std::string question = "A run named:" + msgBreak + BaseNameOnly(runPlotFile) + msgBreak +
                               "already exists.  It's VESK plot file is:" + msgBreak + runPlotFile + msgBreak +
                               "If you do not want to overwrite it, answer No\rbelow and change the Run name." +
                               msgBreak + "Do you want to overwrite this previous run?";
  return base::MsgBox(question, base::MsgButtons::YesNo, base::MsgIcon::Question, kProgramTitle) ==
         base::MsgResult::Yes;
}

// A branch's outlet a third of the way from the bottom to the water surface above its dry layers
// at the downstream segment; the boundary layers never count.
base::Array1<double> OutletElevations(const ModelGrid& grid, const BuildFileHeader& header) {
  const size_t nbr = grid.NBr > 0 ? static_cast<size_t>(grid.NBr) : 0;
  base::Array1<double> elev(nbr);
  for (size_t b = 1; b <= nbr; ++b) {
    // A nonzero DHS marks a branch that joins another one, so it gets the marker value in place of
    // an elevation.
    if (grid.DHS.InRange(static_cast<long long>(b)) && grid.DHS[b] != 0) {
      elev[b] = kJoinsAnotherBranch;
      continue;
    }
    // With a bottom at 100, a surface at 130 and 6 of dry layers, the wet height is 130 - 106 =
    // 24, and the outlet lies a third of that above the bottom, at 108. A cell that the width
    // table does not hold counts as dry.
    double dry = 0;
    const long long ds = grid.DS.InRange(static_cast<long long>(b)) ? static_cast<long long>(grid.DS[b]) : 0;
    for (int k = 2; k <= grid.NLay - 1; ++k) {
      const bool wet = grid.CWidth.InRange(ds, k) && grid.CWidth(static_cast<size_t>(ds), static_cast<size_t>(k)) > 0;
      if (!wet && grid.HLay.InRange(k)) dry += grid.HLay[static_cast<size_t>(k)];
    }
    elev[b] = header.elBot + (header.initWse - (header.elBot + dry)) / 3;
  }
  return elev;
}

// Records how one copier ended: the files it left unwritten, and its message.
void Copied(const TemplateCopies& copies, std::vector<std::string>& failed) {
  // Without a failure the list of unwritten files is not looked at, so a good copy leaves no trace
  // here.
  if (!copies.failure) return;
  ShowWarning(copies.failure->message);
  for (const std::string& path : copies.notWritten) failed.push_back(FileOnly(path));
}

}  // namespace

std::string BuildDoneStatus(const std::string& buildFolder) {
  return "W2 inputs have been created in folder " + buildFolder +
         ".  Press Run W2 toolbutton to execute W2 on your new inputs.";
}

BuildOutcome BuildW2Inputs(const BuildRequest& request, ModelDescription& model, NewBuildValues& values) {
  BuildOutcome outcome;
  auto dir = DirOnly(request.buildFilePath);
  if (!dir) {
    ShowWarning(dir.error().message);
    return outcome;
  }
  const std::string buildFolder = base::ToNativePath(dir.value());
  // Trimming comes before the check, so a name of blanks is refused as empty. Lower case makes "
  // Lake1 " and "lake1" the same run, with one plot file between them.
  const std::string runName = base::ToLower(base::Trim(values.form.txtRunName));
  if (!RunNameUsable(runName)) {
    ShowWarning("The Run Name for Vesk must be a file name without a folder: \"" + values.form.txtRunName + "\"." +
                msgBreak + "Nothing has been written.  Change the Run name and build again.");
    return outcome;
  }
  outcome.runPlotFile = base::JoinPath(buildFolder, runName + ".w2p");
  if (base::FileExists(base::ResolvePath(outcome.runPlotFile)) && !AskOverwrite(outcome.runPlotFile)) return outcome;

  outcome.ran = true;
  if (request.showStatus) request.showStatus("Creating W2 files...");
  forms::WaitPointer wait;
  // A reference into the outcome, so names added below are already in the result that is returned.
  std::vector<std::string>& failed = outcome.failedFiles;
  ModelGrid& grid = model.grid;
  const BuildFileHeader& header = model.buildHeader;
  // The writers that receive values take the header from there, so it is renewed from the model
  // before they run.
  values.header = header;

  // The branch ends follow the refined widths, which the later writers and the control file read.
  auto located = FindUSDS(grid);
  // The bathymetry is not written from branch ends that could not be found. That failure is recast
  // as a bathymetry error, so both cases go through the one report below.
  auto geom = located ? MakeW2Geom(base::JoinPath(buildFolder, kNewBathymetryFile), grid, header)
                      : base::Status<BathymetryError>(base::Error<BathymetryError>{
                            BathymetryError::IncompleteGrid,
                            ErrorText(located.error().kind) + msgBreak + "in MakeW2Geom", kNewBathymetryFile});
  if (!geom) {
    ShowWarning(geom.error().message);
    failed.push_back(kNewBathymetryFile);
  }
  Copied(MakeW2Outflow(request.templateFolder, buildFolder, grid), failed);
  Copied(MakeW2Inflow(request.templateFolder, buildFolder, grid), failed);
  Copied(MakeW2InflowTemp(request.templateFolder, buildFolder, grid), failed);
  Copied(MakeW2InflowWQ(request.templateFolder, buildFolder, grid), failed);
  Copied(MakeW2Met(request.templateFolder, buildFolder), failed);

  // Must come after FindUSDS, since the dry layers are counted at each branch's downstream
  // segment.
  outcome.branchOutletElev = OutletElevations(grid, header);
  // The marker is assigned as it stands and never calculated, so an exact comparison is enough.
  // The count is tested first because element 1 does not exist in a model without branches. The
  // box is filled before values goes to the control file writer.
  if (grid.NBr >= 1 && outcome.branchOutletElev[1] != kJoinsAnotherBranch) {
    values.form.txtIntakeCLElev = base::FormatPattern(outcome.branchOutletElev[1], "0.###");
  }

  const ControlFileWrite control =
      MakeZ2Edovire(request.modelVersion, request.buildFilePath, grid, values, outcome.branchOutletElev);
  ShowReport(control.report);
  // A control file can be on disk even though its report holds a failure; the model then still
  // takes the year that was used in it.
  if (control.report.ok() || control.FileWritten()) model.control.YEAR = control.YEAR;
  if (!control.report.ok()) failed.push_back("w2_con.npt");
  // The side files go with a control file that has all its cards; one that stopped at a missing
  // initial temperature, or could not be written, gets none.
  const bool wholeCards = control.report.ok() || control.report.Failure().kind == ControlFileError::DemandDoesNotFit;
  const std::optional<ModelVersion> version = ParseModelVersion(request.modelVersion);
  const std::string sideFiles[] = {kVeskControlFile, kGraphFile, kShadingFile, kWindShelterFile};
  if (wholeCards && version) {
    // All four files are attempted while this array is being filled, before any result is looked
    // at, so one failure does not keep the others from being written.
    const std::pair<std::string, base::Status<base::FileError>> written[] = {
        {kVeskControlFile, WriteVeskControlFile(base::JoinPath(buildFolder, kVeskControlFile), *version,
                                                control.startDayText, runName)},
        {kGraphFile, base::WriteLines(base::JoinPath(buildFolder, kGraphFile), GraphFileLines(*version))},
        {kShadingFile, base::WriteLines(base::JoinPath(buildFolder, kShadingFile), ShadingFileLines(grid.NCol))},
        {kWindShelterFile,
         base::WriteBytes(base::JoinPath(buildFolder, kWindShelterFile), WindShelterFileText(grid.NCol))},
    };
    for (const auto& [name, status] : written) {
      if (status) continue;
      ShowWarning(ErrorText(ErrPathAccess()) + msgBreak + "writing " + name + ":" + msgBreak + status.error().message);
      failed.push_back(name);
    }
  } else {
    // None of the side files was attempted, so all four names join the list and the status text
    // counts them as not written.
    failed.insert(failed.end(), std::begin(sideFiles), std::end(sideFiles));
  }

  outcome.status = failed.empty() ? BuildDoneStatus(buildFolder)
                                  : "W2 inputs in folder " + buildFolder + " are incomplete.  Not written: " +
                                        Joined(failed) + ".";
  if (request.showStatus) request.showStatus(outcome.status);
  return outcome;
}

}  // namespace tez
