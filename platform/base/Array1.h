#pragma once
// An array indexed from 1 to Upper(); element 0 exists and stays unused, so loops read
// "for i = 1 to n" as the stored formats count.
#include <cassert>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace base {

template <class T>
class Array1 {
 public:
  Array1() : m_items(1) {}
  explicit Array1(size_t upper, const T& fill = T()) : m_items(upper + 1, fill) {}

  size_t Upper() const { return m_items.size() - 1; }
  // Keeps the elements up to the new bound, as a preserving re-dimension does.
  void Resize(size_t upper, const T& fill = T()) { m_items.resize(upper + 1, fill); }
  void Fill(const T& value) { std::fill(m_items.begin(), m_items.end(), value); }

  T& operator[](size_t i) { assert(i < m_items.size()); return m_items[i]; }
  const T& operator[](size_t i) const { assert(i < m_items.size()); return m_items[i]; }
  bool InRange(long long i) const { return i >= 0 && static_cast<size_t>(i) < m_items.size(); }

  bool operator==(const Array1&) const = default;

 private:
  std::vector<T> m_items;
};

// How EnsureArraySize grows a bound that index has passed: AfterIndex to index + step (tez's
// lists), ByStep to bound + step (wendlor's lists), or further when index lies beyond that.
enum class Growth { AfterIndex, ByStep };

// Grows array, keeping its elements, so that index exists. capacity is the caller's record of the
// array's bound; an array found smaller than that record is grown to it rather than overrun.
template <class T>
void EnsureArraySize(int index, int& capacity, Array1<T>& array, int step, Growth growth) {
  if (index > capacity) {
    capacity = growth == Growth::AfterIndex ? index + step : capacity + step;
    if (capacity < index) capacity = index;
  }
  if (capacity > 0 && array.Upper() < static_cast<size_t>(capacity)) array.Resize(static_cast<size_t>(capacity));
}

}  // namespace base
