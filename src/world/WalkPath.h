#pragma once
// A walk over the board's open cells, for a hero sent somewhere a straight line does not reach (a
// tap on the camp's exit building sends him round it to its door).
#include <functional>
#include <vector>

#include "world/StageGrid.h"

class Board;

namespace WalkPath {
// The cells from `from` (left out) to the first cell `accept` takes, each beside the one before along
// a grid axis, fewest steps first, over open cells that `enter` lets the walk step on (every open cell
// when it is empty). `accept` sees the cells in the order the search reaches them. Empty when it
// takes none.
std::vector<StageGrid::Cell> Shortest(const Board& board, StageGrid::Cell from,
                                      const std::function<bool(StageGrid::Cell)>& accept,
                                      const std::function<bool(StageGrid::Cell)>& enter = {});

// The cells from `from` (left out) to `to` (included), each beside the one before along a grid axis,
// over open cells only, fewest steps first; only the cells where the walk turns and the last one are
// kept, since the hero walks straight between them. Empty when `to` cannot be reached or is `from`.
std::vector<StageGrid::Cell> Find(const Board& board, StageGrid::Cell from, StageGrid::Cell to);
}  // namespace WalkPath
