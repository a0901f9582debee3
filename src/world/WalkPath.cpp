#include "world/WalkPath.h"

#include <algorithm>
#include <array>
#include <deque>

#include "world/Board.h"

namespace WalkPath {
std::vector<StageGrid::Cell> Shortest(const Board& board, StageGrid::Cell from,
                                      const std::function<bool(StageGrid::Cell)>& accept,
                                      const std::function<bool(StageGrid::Cell)>& enter) {
    const int I = board.SizeI, J = board.SizeJ;
    auto inside = [&](StageGrid::Cell c) { return c.i >= 0 && c.j >= 0 && c.i < I && c.j < J; };
    if (!inside(from)) return {};
    auto index = [&](StageGrid::Cell c) {
        return static_cast<size_t>(c.i) * static_cast<size_t>(J) + static_cast<size_t>(c.j);
    };
    std::vector<int> cameFrom(static_cast<size_t>(I) * static_cast<size_t>(J), -1);
    std::deque<StageGrid::Cell> open{from};
    cameFrom[index(from)] = static_cast<int>(index(from));
    constexpr std::array<StageGrid::Cell, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    while (!open.empty()) {
        const StageGrid::Cell c = open.front();
        open.pop_front();
        if (!(c == from) && accept(c)) {
            std::vector<StageGrid::Cell> path;
            for (StageGrid::Cell p = c; !(p == from);) {
                path.push_back(p);
                const int k = cameFrom[index(p)];
                p = {k / J, k % J};
            }
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (const StageGrid::Cell& s : kSteps) {
            const StageGrid::Cell n{c.i + s.i, c.j + s.j};
            if (!inside(n) || cameFrom[index(n)] >= 0 || board.GetMapValue(n.i, n.j) == 0) continue;
            if (enter && !enter(n)) continue;
            cameFrom[index(n)] = static_cast<int>(index(c));
            open.push_back(n);
        }
    }
    return {};
}

std::vector<StageGrid::Cell> Find(const Board& board, StageGrid::Cell from, StageGrid::Cell to) {
    if (from == to) return {};
    const std::vector<StageGrid::Cell> all =
        Shortest(board, from, [&](StageGrid::Cell c) { return c == to; });
    if (all.empty()) return {};
    // Only the turns: the hero walks straight between them.
    std::vector<StageGrid::Cell> turns;
    StageGrid::Cell before = from;
    for (size_t k = 0; k < all.size(); ++k) {
        const bool last = k + 1 == all.size();
        if (!last) {
            const StageGrid::Cell a = all[k], b = all[k + 1];
            const bool straight = (a.i - before.i == b.i - a.i) && (a.j - before.j == b.j - a.j);
            if (straight) {
                before = a;
                continue;
            }
        }
        turns.push_back(all[k]);
        before = all[k];
    }
    return turns;
}
}  // namespace WalkPath
