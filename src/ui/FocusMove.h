#pragma once
// Where the focus goes when the d-pad, the stick or an arrow key is pushed: to the widget nearest in
// that direction. A widget counts as lying that way when its centre is past the focused one's centre
// along the push; among those, the ones within 45 degrees of the push are preferred (so Down from a
// button goes to the one under it, not to a closer one off to the side), and the distance across
// the push weighs twice the distance along it.
#include <optional>
#include <vector>

#include "platform/Math.h"

enum class FocusDir { Up, Down, Left, Right };

namespace FocusMove {
// The index in `candidates` of the box to move to from `from`, none when nothing lies that way.
// The focused box itself may be among the candidates; it is never chosen.
std::optional<size_t> Nearest(const Rect& from, const std::vector<Rect>& candidates, FocusDir dir);
}  // namespace FocusMove
