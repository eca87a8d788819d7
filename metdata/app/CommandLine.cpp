/*
 * Joins from index 1, since index 0 conventionally holds the program's own name; no arguments give
 * an empty tail.
 */
#include "metdata/app/CommandLine.h"

namespace wendlor {

std::string CommandTail(int argc, const char* const* argv) {
  std::string tail;
  for (int k = 1; k < argc; ++k) {
    if (k > 1) tail += ' ';
    tail += argv[k];
  }
  if (tail.size() >= 2 && tail.front() == '"' && tail.back() == '"') tail = tail.substr(1, tail.size() - 2);
  return tail;
}

}  // namespace wendlor
