#pragma once
// Monthly archives for the tests, made with libzip at run time.
#include <zip.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace wendlor {

// A monthly archive made with libzip: entry name to its lines (CR LF ends).
inline void MakeZip(const std::string& path, const std::map<std::string, std::vector<std::string>>& entries) {
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  std::vector<std::string> bodies;
  bodies.reserve(entries.size());
  for (const auto& [name, lines] : entries) {
    std::string& body = bodies.emplace_back();
    for (const std::string& l : lines) body += l + "\r\n";
    zip_source_t* src = zip_source_buffer(z, body.data(), body.size(), 0);
    ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE), 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

}  // namespace wendlor
