// Fixed-size array with indexes 0..UB, the shape of every module-global array.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

template <class T, std::size_t UB>
class Arr {
public:
    static constexpr std::size_t upperBound = UB;
    static constexpr std::size_t size() { return UB + 1; }

    T& operator[](std::ptrdiff_t i)
    {
        assert(i >= 0 && static_cast<std::size_t>(i) <= UB);
        return a_[static_cast<std::size_t>(i)];
    }
    const T& operator[](std::ptrdiff_t i) const
    {
        assert(i >= 0 && static_cast<std::size_t>(i) <= UB);
        return a_[static_cast<std::size_t>(i)];
    }
    // Index test for callers that take indexes from outside (files, user input).
    static constexpr bool inRange(long long i) { return i >= 0 && static_cast<unsigned long long>(i) <= UB; }

    void clear() { std::fill(a_.begin(), a_.end(), T{}); }
    void fill(const T& v) { std::fill(a_.begin(), a_.end(), v); }
    T* data() { return a_.data(); }
    const T* data() const { return a_.data(); }
    auto begin() { return a_.begin(); }
    auto end() { return a_.end(); }
    auto begin() const { return a_.begin(); }
    auto end() const { return a_.end(); }

private:
    std::array<T, UB + 1> a_{};
};
