#pragma once
// What the workbook benchmarks time beside their own reading: openpyxl reading every cell of the
// same sheets in its read-only mode (its fastest), each run a whole process; and the median.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/system/Process.h"

namespace benchpeer {

inline double Median(std::vector<double> seconds) {
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() / 2];
}

// The seconds of each of `runs` reads of `sheets` of `book`; empty, and said, when openpyxl cannot
// read the workbook.
inline std::vector<double> TimeOpenpyxlRead(const std::string& book, const std::vector<std::string>& sheets,
                                            int runs) {
  std::string names;
  for (const std::string& sheet : sheets) names += "'" + sheet + "',";
  const std::string script =
      "import openpyxl,sys\nwb=openpyxl.load_workbook(sys.argv[1],read_only=True)\n"
      "n=sum(1 for s in (" + names + ") for r in wb[s].iter_rows(values_only=True) for c in r)\n";
  std::vector<double> seconds;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const sys::StartResult read =
        sys::StartProgram({"/usr/bin/python3", "-c", script, book}, {sys::StartWait::Wait, "", {}});
    if (!read.started || read.exitCode != 0) {
      std::printf("openpyxl could not read the workbook (python3-openpyxl missing?)\n");
      return {};
    }
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return seconds;
}

}  // namespace benchpeer
