/*
 * Creates and removes a file of zeros, 3000 * 260 = 780000 bytes, whose name is derived from the
 * recording's.
 */
#include "recorder/engine/ReserveFile.h"

#include <cstdio>
#include <memory>

namespace reelsp2 {

namespace {
constexpr int kRecords = 3000;
constexpr size_t kRecordSize = 260;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

std::string ReserveFileName(const std::string& aviFileName) { return aviFileName + ".bak"; }

bool CreateReserveFile(const std::string& aviFileName) {
  const std::string name = ReserveFileName(aviFileName);
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name.c_str(), "wb"));
  if (!file) return false;
  // Zeros: the records only hold space and must not carry memory into the file.
  const char record[kRecordSize] = {};
  for (int i = 0; i < kRecords; ++i) {
    if (std::fwrite(record, 1, kRecordSize, file.get()) != kRecordSize) return false;
  }
  // release() keeps the deleter from closing the file a second time. The result counts because
  // buffered records may reach the disk, or fail to, only at this close.
  return std::fclose(file.release()) == 0;
}

void DeleteReserveFile(const std::string& aviFileName) {
  std::remove(ReserveFileName(aviFileName).c_str());
}

}  // namespace reelsp2
