#pragma once
// A member of the .NET type Int32[,]: rows × columns, stored row by row as the stream holds it.
#include <cstdint>
#include <span>
#include <vector>

namespace Nrbf {

class IntMatrix {
public:
    IntMatrix() = default;
    IntMatrix(int32_t rows, int32_t cols, int32_t fill = 0)
        : rows_(rows > 0 ? rows : 0),
          cols_(cols > 0 ? cols : 0),
          cells_(static_cast<size_t>(rows_) * static_cast<size_t>(cols_), fill) {}

    int32_t Rows() const { return rows_; }
    int32_t Cols() const { return cols_; }
    bool Contains(int32_t i, int32_t j) const { return i >= 0 && j >= 0 && i < rows_ && j < cols_; }
    int32_t& operator()(int32_t i, int32_t j) { return cells_[Offset(i, j)]; }
    int32_t operator()(int32_t i, int32_t j) const { return cells_[Offset(i, j)]; }
    // Row-major cells, Rows() × Cols() of them.
    std::span<const int32_t> Cells() const { return cells_; }
    std::span<int32_t> Cells() { return cells_; }

    bool operator==(const IntMatrix&) const = default;

private:
    size_t Offset(int32_t i, int32_t j) const {
        return static_cast<size_t>(i) * static_cast<size_t>(cols_) + static_cast<size_t>(j);
    }
    int32_t rows_ = 0;
    int32_t cols_ = 0;
    std::vector<int32_t> cells_;
};

}  // namespace Nrbf
