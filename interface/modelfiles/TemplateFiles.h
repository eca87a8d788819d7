#pragma once
// The time-series inputs of a new build, copied from the templates of one ready data set in the
// program folder under the names the control file of the build gives them. The copiers show
// nothing: the caller shows the failure each returns.
#include <optional>
#include <string>
#include <vector>

#include "interface/modelfiles/ModelDescription.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/Result.h"

namespace tez {

// The name the control file gives the meteorology file, and so its name on disk.
inline const std::string kNewMetFile = "met_wb1.npt";

struct TemplateCopies {
  std::vector<std::string> written;  // target paths, in the order copied
  // The first copy that failed ends the copier: it and every later target are left unwritten.
  std::optional<base::Error<RunError>> failure;
  std::vector<std::string> notWritten;
};

// One outflow file qot_br<b>.npt per branch b that joins no other (DHS 0): the inflow files that
// the model opens (those of branches whose UHS is 0) of every branch whose water reaches b, added
// day by day, so that the new model's outflow equals the inflow it reads. One such file alone is
// copied as it stands (Qin_br1.def for branch 1, Qin_br2.def for the others); an outlet that none
// reaches lets out nothing on the days of its own template.
TemplateCopies MakeW2Outflow(const std::string& templateFolder, const std::string& buildFolder,
                             const ModelGrid& grid);
// qin_br<b>.npt for every branch, from Qin_br1.def and Qin_br2.def (branch 2 and on).
TemplateCopies MakeW2Inflow(const std::string& templateFolder, const std::string& buildFolder, const ModelGrid& grid);
// tin_br<b>.npt for every branch, from Tin_br1.def.
TemplateCopies MakeW2InflowTemp(const std::string& templateFolder, const std::string& buildFolder,
                                const ModelGrid& grid);
// cin_br<b>.npt for every branch, from Cin_br1.def.
TemplateCopies MakeW2InflowWQ(const std::string& templateFolder, const std::string& buildFolder,
                              const ModelGrid& grid);
// met_wb1.npt from Met.def.
TemplateCopies MakeW2Met(const std::string& templateFolder, const std::string& buildFolder);

}  // namespace tez
