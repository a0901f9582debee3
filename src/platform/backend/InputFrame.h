#pragma once
// One frame's pointer and keys, gathered from events as they arrive. A press let go again before the
// frame reads its input still counts: that frame sees the pointer held, pressed and released at the
// press point, and the next frame sees it up. Otherwise a quick click or a short tap whose two events
// land between the same two polls would never reach the game.
#include <vector>

#include "platform/Input.h"

class InputFrame {
public:
    void Down(Vec2 at);  // a press; a second press without a release only moves the pointer
    void Up();
    void Move(Vec2 to);
    void KeyDown(Key k);
    // The input of the frame about to run; the next frame starts from where the pointer is now.
    Input::State Take();

private:
    bool down_ = false;
    bool pressed_ = false, released_ = false;
    Vec2 pos_, pressPos_;
    std::vector<Key> keys_;
};
