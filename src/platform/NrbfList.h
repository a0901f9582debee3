#pragma once
// A member of the .NET type List<T>. It is used as a vector; it also remembers the bookkeeping the
// stream held for the .NET list (the length of its backing array and its change counter), so a
// file read and written again comes out the same. A list built by the game has neither and is
// written as .NET leaves a list filled one Add at a time.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Nrbf {

template <typename T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    List() = default;
    List(std::vector<T> items) : std::vector<T>(std::move(items)) {}  // NOLINT: plain conversion

    // Not part of the value: lists compare equal by their items (the vector's ==).
    std::optional<int32_t> StreamCapacity;
    std::optional<int32_t> StreamVersion;
};

// The backing array .NET grows for a list filled one Add at a time: none, then 4, then doubling.
inline int64_t GrownCapacity(size_t size) {
    if (size == 0) return 0;
    int64_t capacity = 4;
    while (static_cast<size_t>(capacity) < size) capacity *= 2;
    return capacity;
}

}  // namespace Nrbf
