// A two-dimensional table with fixed bounds 0..Rows-1 by 0..Cols-1, stored with the first index fastest
// as decision files lay such tables out: element (i, j) is element i + Rows * j of elements().
// The elements live on the heap, so records holding several large tables stay cheap to put on the stack.
// They are made at the first access that may change them: until then every element reads as T(), so a
// document slot that is never filled (the spare one made at start) costs no memory to touch.
#pragma once

#include <algorithm>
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

    T& operator()(int i, int j) { return storage()[index(i, j)]; }
    const T& operator()(int i, int j) const
    {
        const std::size_t at = index(i, j);
        return data_.empty() ? defaults()[at] : data_[at];
    }

    static constexpr bool contains(int i, int j) { return i >= 0 && i < Rows && j >= 0 && j < Cols; }

    // Every element in storage order (first index fastest).
    std::span<T> elements() { return storage(); }
    std::span<const T> elements() const { return data_.empty() ? defaults() : data_; }

    friend bool operator==(const FixedGrid& a, const FixedGrid& b)
    {
        if (a.data_.empty() && b.data_.empty())
            return true;
        return std::ranges::equal(a.elements(), b.elements());
    }

private:
    static constexpr std::size_t size = static_cast<std::size_t>(Rows) * static_cast<std::size_t>(Cols);

    static std::size_t index(int i, int j)
    {
        assert(contains(i, j));
        return static_cast<std::size_t>(i) + static_cast<std::size_t>(Rows) * static_cast<std::size_t>(j);
    }

    std::vector<T>& storage()
    {
        if (data_.empty())
            data_.resize(size);
        return data_;
    }

    // What a grid not yet written reads: one shared, never-changed table per kind of grid.
    static const std::vector<T>& defaults()
    {
        static const std::vector<T> none(size);
        return none;
    }

    std::vector<T> data_;
};

} // namespace common
