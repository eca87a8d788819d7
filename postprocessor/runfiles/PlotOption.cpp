/*
 * Converts an option between number and text on each request, without storing the result.
 */
#include "postprocessor/runfiles/PlotOption.h"

#include "platform/base/Numbers.h"

namespace vesk {

PlotOption PlotOption::FromText(std::string text) {
  PlotOption option;
  option.m_text = std::move(text);
  // Without this flag both readers would use m_number, still 0.
  option.m_isText = true;
  return option;
}

double PlotOption::Number() const { return m_isText ? base::ReadNumber(m_text) : m_number; }

std::string PlotOption::Text() const { return m_isText ? m_text : base::NumberText(m_number); }

}  // namespace vesk
