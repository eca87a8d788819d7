#pragma once
// The plot side file "windowN.tmp" as the curve renderers write it: a curve block is "----New
// Line" and its title, every other line the numbers of one plotted point, each in its general
// form with a blank before a non-negative number and one after it, in print zones of 14 columns.
#include <fstream>
#include <initializer_list>
#include <string>

namespace vesk {

// "windowN.tmp" in the data folder.
std::string CurveSideFilePath(const std::string& dataFolder, int window);

// Open re-creates the file, so that its old lines go even when nothing is drawn after; a file that
// cannot be created takes no lines and the draw goes on. Close, also when the writer goes, ends it.
class CurveSideFile {
 public:
  CurveSideFile() = default;
  ~CurveSideFile();
  CurveSideFile(const CurveSideFile&) = delete;
  CurveSideFile& operator=(const CurveSideFile&) = delete;

  bool Open(const std::string& path);
  bool IsOpen() const { return m_file.is_open(); }
  void CurveHeader(const std::string& title);
  // Single-precision numbers, written with up to 7 significant digits.
  void Point(std::initializer_list<float> numbers);
  void Close();

 private:
  void Line(const std::string& text);

  std::ofstream m_file;
};

}  // namespace vesk
