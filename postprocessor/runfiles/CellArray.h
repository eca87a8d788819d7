#pragma once
// A cell record in memory: cells(i, k) is segment i of layer k, both counted from 1, segments
// fastest as the plot file stores them.
#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

namespace vesk {

class CellArray {
 public:
  CellArray() = default;
  CellArray(int32_t segments, int32_t layers, float fill = 0)
      : m_segments(segments > 0 ? segments : 0),
        m_layers(layers > 0 ? layers : 0),
        m_cells(static_cast<size_t>(m_segments) * static_cast<size_t>(m_layers), fill) {}

  int32_t Segments() const { return m_segments; }
  int32_t Layers() const { return m_layers; }

  float& operator()(int32_t i, int32_t k) { return m_cells[Index(i, k)]; }
  float operator()(int32_t i, int32_t k) const { return m_cells[Index(i, k)]; }

  // The cells in memory order, as a cell record lies on disk.
  std::span<float> Cells() { return m_cells; }
  std::span<const float> Cells() const { return m_cells; }

 private:
  size_t Index(int32_t i, int32_t k) const {
    assert(i >= 1 && i <= m_segments && k >= 1 && k <= m_layers);
    return static_cast<size_t>(k - 1) * static_cast<size_t>(m_segments) + static_cast<size_t>(i - 1);
  }
  int32_t m_segments = 0;
  int32_t m_layers = 0;
  std::vector<float> m_cells;
};

}  // namespace vesk
