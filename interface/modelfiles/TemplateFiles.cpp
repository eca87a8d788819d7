#include "interface/modelfiles/TemplateFiles.h"

#include <functional>

#include "interface/modelfiles/ControlFileWriter.h"
#include "interface/modelfiles/FieldWriters.h"
#include "interface/modelfiles/FlowRecords.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

// A target and the templates it is made of: one is copied byte for byte; several are flow files
// whose flows are added record by record.
struct Copy {
  std::vector<std::string> templatePaths;
  std::string targetPath;
  std::string title;  // of a sum
  // An outlet that no inflow file reaches lets out nothing, on the days of its template.
  bool zeroFlows = false;
};

struct Failure {
  RunError error;
  std::string message;  // after the writer's prefix
};

// The flows of the templates added record by record, under the copy's title (with zeroFlows, only
// their days). The templates must list the same days: a sum over different days would be no flow
// the model ever sees.
std::optional<Failure> WriteSum(const Copy& copy) {
  FlowRecords sum;
  for (const std::string& path : copy.templatePaths) {
    auto lines = base::ReadLines(path);
    if (!lines) {
      const RunError error = lines.error().kind == base::FileError::NotFound ? ErrFileNotFound() : ErrPathAccess();
      return Failure{error, ErrorText(error) + msgBreak + "probably finding path:" + msgBreak + path};
    }
    auto records = ReadFlowRecords(lines.value());
    const bool sameDays = records && (sum.days.empty() || records->days == sum.days);
    if (!sameDays) {
      return Failure{ErrTypeMismatch(), "The flow template" + msgBreak + path + msgBreak +
                     (records ? "lists other days than " + copy.templatePaths.front()
                              : "holds no day and flow records after its three heading lines") +
                     ", so the outflow that adds it up cannot be written:" + msgBreak + copy.targetPath};
    }
    if (sum.days.empty()) {
      sum = records.value();
      if (copy.zeroFlows) sum.flows.assign(sum.flows.size(), 0.0);
    } else {
      for (size_t n = 0; n < sum.flows.size(); ++n) sum.flows[n] += records->flows[n];
    }
  }
  base::LineFileWriter out(copy.targetPath);
  out.Line(copy.title);
  out.Line("");
  out.Line("    JDAY     QOT");
  for (size_t n = 0; n < sum.days.size(); ++n) {
    std::string day = base::FormatPattern(sum.days[n], "0.00"), flow = base::FormatPattern(sum.flows[n], "0.000");
    FieldText dayField = RightJustifyReal(8, day), flowField = RightJustifyReal(8, flow);
    if (!dayField || !flowField) {
      return Failure{ErrOverflow(), "The outflow " + flow + " on day " + day + " does not fit its field of 8 columns:" + msgBreak +
                     copy.targetPath};
    }
    out.Line(dayField.value() + flowField.value());
  }
  if (!out.Commit()) return Failure{ErrPathAccess(), ErrorText(ErrPathAccess()) + msgBreak + "writing:" + msgBreak + copy.targetPath};
  return std::nullopt;
}

std::optional<Failure> WriteCopy(const Copy& copy) {
  if (copy.templatePaths.size() > 1 || copy.zeroFlows) return WriteSum(copy);
  const std::string& from = copy.templatePaths.front();
  std::optional<RunError> error;
  if (auto bytes = base::ReadBytes(from); !bytes) {
    error = ErrFileNotFound();
  } else if (!base::WriteBytes(copy.targetPath, bytes.value())) {
    error = ErrPathAccess();
  }
  if (!error) return std::nullopt;
  return Failure{*error, ErrorText(*error) + msgBreak + "probably finding path:" + msgBreak + from};
}

// Writes in order; the first failure ends the copier with its message, which names the template
// the way the copier's users have always been told.
TemplateCopies CopyAll(const std::string& writer, const std::vector<Copy>& copies) {
  TemplateCopies result;
  for (size_t n = 0; n < copies.size(); ++n) {
    const Copy& copy = copies[n];
    if (std::optional<Failure> failure = WriteCopy(copy)) {
      result.failure = base::Error<RunError>{failure->error, writer + ":  " + failure->message, copy.targetPath};
      for (size_t later = n; later < copies.size(); ++later) result.notWritten.push_back(copies[later].targetPath);
      return result;
    }
    result.written.push_back(copy.targetPath);
  }
  return result;
}

// One copy per branch 1..NBr, the template named by templateOf(b).
std::vector<Copy> PerBranch(const std::string& templateFolder, const std::string& buildFolder, const ModelGrid& grid,
                            const std::string& stem, const std::function<std::string(int)>& templateOf) {
  std::vector<Copy> copies;
  for (int b = 1; b <= grid.NBr; ++b) {
    copies.push_back({{base::JoinPath(templateFolder, templateOf(b))}, base::JoinPath(buildFolder, BranchFileName(stem, b)), ""});
  }
  return copies;
}

bool EndsAtOutlet(const ModelGrid& grid, int b) {
  return !grid.DHS.InRange(b) || grid.DHS[static_cast<size_t>(b)] == 0;
}

std::string InflowTemplate(int b) { return b == 1 ? "Qin_br1.def" : "Qin_br2.def"; }

// The model opens a branch's inflow file only when nothing joins its upstream end (UHS 0): a
// branch that continues another's last segment carries that branch's flow, one whose upstream end
// lies inside another branch has a head boundary, and a dam inflow (UHS below 0) takes the
// upstream dam's releases.
bool ReadsInflowFile(const ModelGrid& grid, int b) {
  return !grid.UHS.InRange(b) || grid.UHS[static_cast<size_t>(b)] == 0;
}

// The branch whose segments hold the column that branch b flows into; 0 for none.
int Receiver(const ModelGrid& grid, int b) {
  const double column = grid.DHS[static_cast<size_t>(b)];
  for (int c = 1; c <= grid.NBr; ++c) {
    const size_t j = static_cast<size_t>(c);
    if (c != b && grid.US.InRange(c) && grid.DS.InRange(c) && grid.US[j] <= column && column <= grid.DS[j]) return c;
  }
  return 0;
}

// The outlet that branch b's water leaves by, following the joins at most NBr steps (a grid
// whose joins run in a circle has none); 0 for none.
int OutletOf(const ModelGrid& grid, int b) {
  for (int step = 0; step <= grid.NBr && b != 0; ++step) {
    if (EndsAtOutlet(grid, b)) return b;
    b = Receiver(grid, b);
  }
  return 0;
}

std::string BranchList(const std::vector<int>& branches) {
  std::string text;
  for (size_t n = 0; n < branches.size(); ++n) {
    text += (n == 0 ? "" : n + 1 == branches.size() ? " and " : ", ") + std::to_string(branches[n]);
  }
  return text;
}

}  // namespace

TemplateCopies MakeW2Outflow(const std::string& templateFolder, const std::string& buildFolder,
                             const ModelGrid& grid) {
  // Every inflow the model reads leaves by its outlet, so the new model keeps its level.
  std::vector<Copy> copies;
  for (int outlet = 1; outlet <= grid.NBr; ++outlet) {
    if (!EndsAtOutlet(grid, outlet)) continue;
    std::vector<int> drained;
    for (int b = 1; b <= grid.NBr; ++b) {
      if (ReadsInflowFile(grid, b) && OutletOf(grid, b) == outlet) drained.push_back(b);
    }
    Copy copy{{}, base::JoinPath(buildFolder, BranchFileName("qot", outlet)), "Outflow of branch " + std::to_string(outlet)};
    for (int b : drained) copy.templatePaths.push_back(base::JoinPath(templateFolder, InflowTemplate(b)));
    if (drained.empty()) {
      copy.templatePaths.push_back(base::JoinPath(templateFolder, InflowTemplate(outlet)));
      copy.zeroFlows = true;
      copy.title += ": no inflow file reaches it";
    } else {
      copy.title += drained.size() == 1 ? ": the inflow of branch " + BranchList(drained)
                                        : ": the inflows of branches " + BranchList(drained);
    }
    copies.push_back(std::move(copy));
  }
  return CopyAll("MakeW2Outflow", copies);
}

TemplateCopies MakeW2Inflow(const std::string& templateFolder, const std::string& buildFolder, const ModelGrid& grid) {
  return CopyAll("MakeW2Inflow", PerBranch(templateFolder, buildFolder, grid, "qin", InflowTemplate));
}

TemplateCopies MakeW2InflowTemp(const std::string& templateFolder, const std::string& buildFolder,
                                const ModelGrid& grid) {
  return CopyAll("MakeW2InflowTemp",
                 PerBranch(templateFolder, buildFolder, grid, "tin", [](int) { return "Tin_br1.def"; }));
}

TemplateCopies MakeW2InflowWQ(const std::string& templateFolder, const std::string& buildFolder,
                              const ModelGrid& grid) {
  return CopyAll("MakeW2InflowWQ",
                 PerBranch(templateFolder, buildFolder, grid, "cin", [](int) { return "Cin_br1.def"; }));
}

TemplateCopies MakeW2Met(const std::string& templateFolder, const std::string& buildFolder) {
  return CopyAll("MakeW2Met", {{{base::JoinPath(templateFolder, "Met.def")}, base::JoinPath(buildFolder, kNewMetFile), ""}});
}

}  // namespace tez
