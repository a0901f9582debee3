#pragma once
// A full-screen screen over a paused world: what lies under it stands still but for its sprites'
// animations, and those are not worth drawing anew under the screen's veil every frame. The screen
// names its lowest renderer in each frame it is up (the name lasts for that frame's drawing); the
// frame then keeps everything drawn before it as one picture while nothing there changes but
// animation frames, and draws it anew on any other change - a text, a bar, a worn item, a position,
// the screen's size (platform/backend/StaticPrefix.h).
class Renderer;

namespace Backdrop {
void HoldUnder(const Renderer* screenBottom);
// The renderer named for this frame, or nullptr.
const Renderer* Held();
// After the frame's drawing.
void Clear();
}  // namespace Backdrop
