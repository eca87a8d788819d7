#pragma once
// A table of model cells, cells(i, k) for segment (column) i and layer k, both counted from 1 as
// the stored formats count them; row 0 and column 0 exist, as Array1's element 0 does, and stay
// unused.
#include <cassert>
#include <cstddef>
#include <vector>

namespace base {

template <class T>
class CellArray1 {
 public:
  CellArray1() : m_items(1) {}
  CellArray1(size_t upperColumn, size_t upperLayer, const T& fill = T()) { Resize(upperColumn, upperLayer, fill); }

  size_t UpperColumn() const { return m_columns - 1; }
  size_t UpperLayer() const { return m_layers - 1; }
  // Sized afresh with every element set to fill; earlier contents are dropped.
  void Resize(size_t upperColumn, size_t upperLayer, const T& fill = T()) {
    m_columns = upperColumn + 1;
    m_layers = upperLayer + 1;
    m_items.assign(m_columns * m_layers, fill);
  }
  bool InRange(long long column, long long layer) const {
    return column >= 0 && layer >= 0 && static_cast<size_t>(column) < m_columns &&
           static_cast<size_t>(layer) < m_layers;
  }

  T& operator()(size_t column, size_t layer) { return m_items[Index(column, layer)]; }
  const T& operator()(size_t column, size_t layer) const { return m_items[Index(column, layer)]; }

  bool operator==(const CellArray1&) const = default;

 private:
  size_t Index(size_t column, size_t layer) const {
    assert(column < m_columns && layer < m_layers);
    return layer * m_columns + column;
  }
  size_t m_columns = 1, m_layers = 1;
  std::vector<T> m_items;
};

}  // namespace base
