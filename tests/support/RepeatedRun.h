#pragma once
// Long runs for the benchmarks, written block by block so that none is held in memory, and
// dropped from the page cache for cold reads.
#include <cstdint>
#include <functional>
#include <string>

#include "tests/support/PlotFileWriter.h"

namespace testsupport {

// Writes the header of layout and then `outputs` copies of the block of its first output time,
// each given to change with its output number n (1..outputs) before it is written, so that a run
// of any length has no holes. A file of the expected length at path is kept as it is.
void WriteRepeatedRun(const std::string& path, const PlotFileLayout& layout, int64_t outputs,
                      const std::function<void(std::string& block, int64_t n)>& change);

// The first four bytes of a block, the output's day, set to day.
void SetBlockDay(std::string& block, float day);
// Four bytes at offset of a block set to the bits of value.
void SetBlockReal(std::string& block, size_t offset, float value);

// A run of one branch over segments 2..segments-1 and layers 2..layers-1, every column wet from
// layer 2 and the surface at the top of layer 2, with `constituents` cell records whose values
// change along x and with depth; written to path with `outputs` output times, day n and the first
// cell of each record n % 20 at output n, so that every frame differs.
void WriteSectionRun(const std::string& path, int segments, int layers, int64_t outputs, int constituents);

// Drops the file's pages from the page cache, so that the next reads go to the disk.
void DropFromCache(const std::string& path);

}  // namespace testsupport
