/*
 * Reads a window's side file back as lines, so that a test can compare the text a draw wrote.
 */
#include "tests/postprocessor/render/CurveFixture.h"

#include <fstream>
#include <sstream>

namespace vesk::curvetest {

std::vector<std::string> CurveTest::SideFileLines(int w) const {
  std::ifstream in(folder.File("window" + std::to_string(w) + ".tmp"), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> lines;
  const std::string all = text.str();
  size_t start = 0;
  // Text after the last CR LF is dropped, and a missing file gives no lines.
  for (size_t end; (end = all.find("\r\n", start)) != std::string::npos; start = end + 2) lines.push_back(all.substr(start, end - start));
  return lines;
}

}  // namespace vesk::curvetest
