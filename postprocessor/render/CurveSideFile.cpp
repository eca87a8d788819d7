#include "postprocessor/render/CurveSideFile.h"

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"

namespace vesk {

namespace {

constexpr size_t kZoneWidth = 14;

}  // namespace

std::string CurveSideFilePath(const std::string& dataFolder, int window) {
  return base::JoinPath(dataFolder, "window" + std::to_string(window) + ".tmp");
}

CurveSideFile::~CurveSideFile() { Close(); }

bool CurveSideFile::Open(const std::string& path) {
  Close();
  m_file.open(path, std::ios::binary | std::ios::trunc);
  return m_file.is_open();
}

void CurveSideFile::CurveHeader(const std::string& title) {
  Line("----New Line");
  Line(title);
}

void CurveSideFile::Point(std::initializer_list<float> numbers) {
  std::string line;
  for (const float number : numbers) {
    // Each further number starts at the next free print zone.
    if (!line.empty()) line.append((line.size() + kZoneWidth - 1) / kZoneWidth * kZoneWidth - line.size(), ' ');
    line += base::NumberTextSingle(number);
    line += ' ';
  }
  Line(line);
}

void CurveSideFile::Close() {
  // A write that fails (a full disk) loses the export's table only, never the plot.
  if (IsOpen()) m_file.close();
}

void CurveSideFile::Line(const std::string& text) {
  if (IsOpen()) m_file << text << "\r\n";
}

}  // namespace vesk
