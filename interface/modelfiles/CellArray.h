#pragma once
// A table of model cells indexed [column][layer], both from 0 to their upper bounds; row 0 and
// column 0 exist as the model's arrays have them, and most code leaves them unused.
#include <cassert>
#include <cstddef>
#include <vector>

namespace tez {

template <class T>
class CellArray {
 public:
  CellArray() : m_items(1) {}
  CellArray(size_t upperColumn, size_t upperLayer, const T& fill = T()) { Resize(upperColumn, upperLayer, fill); }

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

  T& operator()(size_t column, size_t layer) {
    assert(column < m_columns && layer < m_layers);
    return m_items[column * m_layers + layer];
  }
  const T& operator()(size_t column, size_t layer) const {
    assert(column < m_columns && layer < m_layers);
    return m_items[column * m_layers + layer];
  }

  bool operator==(const CellArray&) const = default;

 private:
  size_t m_columns = 1, m_layers = 1;
  std::vector<T> m_items;
};

}  // namespace tez
