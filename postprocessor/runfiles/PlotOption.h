#pragma once
// A plot option of an item: a number, or a text that every reader takes as a number (a location
// chosen from a list keeps its entry's text until the loader puts the exact distance in its place).
#include <string>

namespace vesk {

class PlotOption {
 public:
  PlotOption() = default;
  // Implicit, so that an option is assigned a number as plainly as a number variable.
  PlotOption(double number) : m_number(number) {}
  static PlotOption FromText(std::string text);

  bool IsText() const { return m_isText; }
  // The value, a text read with the program's number reader.
  double Number() const;
  // The text as held, or the general number text of a number.
  std::string Text() const;

  bool operator==(const PlotOption&) const = default;

 private:
  double m_number = 0;
  std::string m_text;
  bool m_isText = false;
};

}  // namespace vesk
