#include "interface/modelfiles/TemplateFiles.h"

#include <functional>

#include "interface/modelfiles/ControlFileWriter.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/Path.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

struct Copy {
  std::string templatePath, targetPath;
};

// Copies byte for byte in order; the first failure ends the copier with its message, which names
// the template the way the copier's users have always been told.
TemplateCopies CopyAll(const std::string& writer, const std::vector<Copy>& copies) {
  TemplateCopies result;
  for (size_t n = 0; n < copies.size(); ++n) {
    const Copy& copy = copies[n];
    std::optional<RunError> error;
    if (auto bytes = base::ReadBytes(copy.templatePath); !bytes) {
      error = ErrFileNotFound();
    } else if (!base::WriteBytes(copy.targetPath, bytes.value())) {
      error = ErrPathAccess();
    }
    if (error) {
      result.failure = base::Error<RunError>{*error,
                                        writer + ":  " + ErrorText(*error) + msgBreak + "probably finding path:" +
                                            msgBreak + copy.templatePath,
                                        copy.targetPath};
      for (size_t later = n; later < copies.size(); ++later) result.notWritten.push_back(copies[later].targetPath);
      return result;
    }
    result.written.push_back(copy.targetPath);
  }
  return result;
}

// One copy per branch 1..NBr that wanted(b) keeps, the template named by templateOf(b).
std::vector<Copy> PerBranch(const std::string& templateFolder, const std::string& buildFolder, const ModelGrid& grid,
                            const std::string& stem, const std::function<std::string(int)>& templateOf,
                            const std::function<bool(int)>& wanted = {}) {
  std::vector<Copy> copies;
  for (int b = 1; b <= grid.NBr; ++b) {
    if (wanted && !wanted(b)) continue;
    copies.push_back({base::JoinPath(templateFolder, templateOf(b)), base::JoinPath(buildFolder, BranchFileName(stem, b))});
  }
  return copies;
}

bool EndsAtOutlet(const ModelGrid& grid, int b) {
  return !grid.DHS.InRange(b) || grid.DHS[static_cast<size_t>(b)] == 0;
}

}  // namespace

TemplateCopies MakeW2Outflow(const std::string& templateFolder, const std::string& buildFolder,
                             const ModelGrid& grid) {
  return CopyAll("MakeW2Outflow",
                 PerBranch(templateFolder, buildFolder, grid, "qot",
                           [](int b) { return b == 1 ? "Qin_br1.def" : "Qin_br2.def"; },
                           [&grid](int b) { return EndsAtOutlet(grid, b); }));
}

TemplateCopies MakeW2Inflow(const std::string& templateFolder, const std::string& buildFolder, const ModelGrid& grid) {
  return CopyAll("MakeW2Inflow", PerBranch(templateFolder, buildFolder, grid, "qin",
                                           [](int b) { return b == 1 ? "Qin_br1.def" : "Qin_br2.def"; }));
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
  return CopyAll("MakeW2Met", {{base::JoinPath(templateFolder, "Met.def"), base::JoinPath(buildFolder, kNewMetFile)}});
}

}  // namespace tez
