#include "postprocessor/portfolio/PlotSideFileWriter.h"

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"

namespace vesk {

namespace {

// Lines are handed to the file in blocks of about this size.
constexpr size_t kFlushBytes = size_t{64} * 1024;

}  // namespace

std::string PlotSideFilePath(const std::string& dataFolder, int window) {
  return base::JoinPath(dataFolder, "window" + std::to_string(window) + ".tmp");
}

std::string SideFileNumber::Text() const {
  return m_single ? base::NumberTextSingle(static_cast<float>(m_value)) : base::NumberText(m_value);
}

std::string SideFilePointLine(std::initializer_list<SideFileNumber> numbers) {
  std::string line;
  for (const SideFileNumber& number : numbers) {
    // The next number begins at the start of the next free zone.
    if (!line.empty()) {
      const size_t zoneEnd = (line.size() + kSideFileZoneWidth - 1) / kSideFileZoneWidth * kSideFileZoneWidth;
      line.append(zoneEnd - line.size(), ' ');
    }
    line += number.Text();
    line += ' ';
  }
  return line;
}

PlotSideFileWriter::~PlotSideFileWriter() { Close(); }

bool PlotSideFileWriter::Open(const std::string& path) {
  Close();
  auto created = base::CreateForWriting(path);
  if (!created) return false;
  m_fd = std::move(created.value());
  return true;
}

void PlotSideFileWriter::CurveHeader(const std::string& title) {
  Line(kSideFileCurveHeader);
  Line(title);
}

void PlotSideFileWriter::FieldDataHeader() { Line(kSideFileFieldDataHeader); }

void PlotSideFileWriter::Point(std::initializer_list<SideFileNumber> numbers) {
  if (IsOpen()) Line(SideFilePointLine(numbers));
}

void PlotSideFileWriter::Close() {
  if (!IsOpen()) return;
  Flush();
  m_fd.Close();
}

void PlotSideFileWriter::Line(const std::string& text) {
  if (!IsOpen()) return;
  m_buffer += text;
  m_buffer += "\r\n";
  if (m_buffer.size() >= kFlushBytes) Flush();
}

void PlotSideFileWriter::Flush() {
  // A write that fails (a full disk) loses the export's table only, never the plot.
  m_fd.Write(m_buffer.data(), m_buffer.size());
  m_buffer.clear();
}

}  // namespace vesk
