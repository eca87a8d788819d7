// Prints what tez reads from a Build File workbook: the header, the messages the read gives, the
// branches and the refined grid. For a reviewer: print_buildfile <workbook.xlsx|.xls>
#include <cstdio>
#include <string>

#include "interface/buildfile/BuildFileReader.h"
#include "platform/base/Numbers.h"

namespace {

// A bare carriage return would send a terminal back to the line's start and let later text
// overwrite the message. The search needs no step forward, since the character just replaced no
// longer matches.
std::string Shown(std::string text) {
  for (size_t at = 0; (at = text.find('\r', at)) != std::string::npos;) text[at] = '\n';
  return text;
}

// Returns a temporary string; its c_str() lasts until the end of the printf call that uses it, so
// it must not be kept.
std::string N(double value) { return base::NumberTextTrimmed(value); }

}  // namespace

// Exits with 2 for a wrong argument count, 1 when the read fails and 0 after printing the grid.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <Build File workbook>\n", argv[0]);
    return 2;
  }
  const tez::BuildFileRead read = tez::ReadBuildFile4(argv[1], tez::ModelDescription{});
  // Notices come before the failure check, so those gathered up to a failed read are still shown.
  for (const tez::Notice& notice : read.report.Notices()) {
    std::printf("[%s] %s\n", notice.plain ? "message" : "warning", Shown(notice.text).c_str());
  }
  if (!read.report.ok()) {
    std::printf("[failure] %s\n", Shown(read.report.Failure().message).c_str());
    return 1;
  }
  const tez::BuildFileHeader& h = read.model.buildHeader;
  const tez::ModelGrid& g = read.model.grid;
  std::printf("title      %s\nunits      '%s'\ninitWse    %s m\nelBot      %s m\nlatitude   %s\nlongitude  %s\n",
              h.buildTitle.c_str(), h.UType.c_str(), N(h.initWse).c_str(), N(h.elBot).c_str(), h.buildLat.c_str(),
              h.buildLong.c_str());
  std::printf("NBr %d  NCol %d  NLay %d (refined)\n", g.NBr, g.NCol, g.NLay);
  std::printf("branch  US  DS  UHS  DHS   (on the grid as read)\n");
  // These numbers do not index the column table below once columns are split: with a multiplier of
  // 2, a first branch from 2 to 4 fills columns 2 to 7 there.
  for (size_t b = 1; b <= static_cast<size_t>(g.NBr); ++b) {
    std::printf("%6zu %3s %3s %4s %4s\n", b, N(g.US[b]).c_str(), N(g.DS[b]).c_str(), N(g.UHS[b]).c_str(),
                N(g.DHS[b]).c_str());
  }
  std::printf("column        DLX       PHIO  NC\n");
  for (size_t i = 1; i <= static_cast<size_t>(g.NCol); ++i) {
    std::printf("%6zu %10s %10s  %s\n", i, N(g.DLX[i]).c_str(), N(g.PHIO[i]).c_str(), g.NC[i].c_str());
  }
  std::printf("widths by layer (columns 1 to NCol), then the layer height\n");
  for (size_t k = 1; k <= static_cast<size_t>(g.NLay); ++k) {
    std::printf("%4zu:", k);
    for (size_t i = 1; i <= static_cast<size_t>(g.NCol); ++i) std::printf(" %s", N(g.CWidth(i, k)).c_str());
    std::printf("  | %s\n", N(g.HLay[k]).c_str());
  }
  return 0;
}
