#pragma once
// The plot side file "windowN.tmp" of a plot window, written by every renderer that draws curves
// while it draws them, so that the window's export commands can turn what is on the plot into a
// table. Lines end in CR LF. A curve block is "----New Line" and its title; a field-data block
// begins with "---Field data:"; every other line holds the numbers of one plotted point.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/base/FileDescriptor.h"

namespace vesk {

inline constexpr const char* kSideFileCurveHeader = "----New Line";
inline constexpr const char* kSideFileFieldDataHeader = "---Field data:";
// Each number of a point line starts at the beginning of a print zone of this many columns.
inline constexpr int kSideFileZoneWidth = 14;

// "windowN.tmp" in the data folder, N the window's digit.
std::string PlotSideFilePath(const std::string& dataFolder, int window);

// One number of a point line, with the precision of the value it was plotted from: single
// precision values are written with up to 7 significant digits, double precision ones with 15.
class SideFileNumber {
 public:
  SideFileNumber(float value) : m_value(value), m_single(true) {}
  SideFileNumber(double value) : m_value(value), m_single(false) {}
  std::string Text() const;

 private:
  double m_value;
  bool m_single;
};

// The text of a point line, without its line end: each number in its general form with a blank
// before a non-negative number and one after every number, in print zones of 14 columns.
std::string SideFilePointLine(std::initializer_list<SideFileNumber> numbers);

// The side file of the window being drawn. Open re-creates it (its old lines go even when nothing
// is drawn after); lines are kept in order and reach the file at the latest on Close, which also
// happens when the writer goes. A file that cannot be created takes no lines and the draw goes on.
class PlotSideFileWriter {
 public:
  PlotSideFileWriter() = default;
  ~PlotSideFileWriter();
  PlotSideFileWriter(const PlotSideFileWriter&) = delete;
  PlotSideFileWriter& operator=(const PlotSideFileWriter&) = delete;

  bool Open(const std::string& path);
  bool IsOpen() const { return m_fd.IsOpen(); }

  // "----New Line" followed by the curve's title line.
  void CurveHeader(const std::string& title);
  void FieldDataHeader();
  void Point(std::initializer_list<SideFileNumber> numbers);
  void Close();

 private:
  void Line(const std::string& text);
  void Flush();

  base::FileDescriptor m_fd;
  std::string m_buffer;
};

}  // namespace vesk
