// A two-dimensional table with fixed bounds 0..Rows-1 by 0..Cols-1, stored with the first index fastest
// as decision files lay such tables out: element (i, j) is element i + Rows * j of elements().
// The elements live on the heap, so records holding several large tables stay cheap to put on the stack.
#pragma once

#include <cassert>
#include <cstddef>
#include <span>
#include <vector>

namespace common {

template <typename T, int Rows, int Cols>
class FixedGrid {
public:
    static constexpr int rows = Rows;
    static constexpr int cols = Cols;

    T& operator()(int i, int j) { return data_[index(i, j)]; }
    const T& operator()(int i, int j) const { return data_[index(i, j)]; }

    static constexpr bool contains(int i, int j) { return i >= 0 && i < Rows && j >= 0 && j < Cols; }

    // Every element in storage order (first index fastest).
    std::span<T> elements() { return data_; }
    std::span<const T> elements() const { return data_; }

    friend bool operator==(const FixedGrid&, const FixedGrid&) = default;

private:
    static std::size_t index(int i, int j)
    {
        assert(contains(i, j));
        return static_cast<std::size_t>(i) + static_cast<std::size_t>(Rows) * static_cast<std::size_t>(j);
    }

    std::vector<T> data_ = std::vector<T>(static_cast<std::size_t>(Rows) * Cols);
};

} // namespace common
