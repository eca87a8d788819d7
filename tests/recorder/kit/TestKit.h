#pragma once
// Helpers shared by the recorder's tests: whole files, child processes and
// outside programs run from an argument list.
#include <functional>
#include <string>
#include <vector>

namespace testkit {

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};
// Runs a program from an argument list and gathers its output.
ProgramRun Run(const std::vector<std::string>& arguments);
bool HaveProgram(const std::string& name);
// Runs body in a child process and returns its exit code (-1 when it died by a signal).
int InChild(const std::function<int()>& body);

}  // namespace testkit
