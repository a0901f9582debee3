#pragma once
// A tutorial bubble: a title and a few lines of advice in a glassy frame with a tail pointing at what
// it talks about. Its height follows its text (a Russian line wraps where an English one does not),
// growing away from the point it is pinned at.
#include <memory>
#include <string>

#include "ui/Widget.h"

class Bubble : public Widget {
public:
    COMPONENT(Bubble)
    enum class Tail { None, Down, Up };

    std::string title;
    std::string body;
    static constexpr float kWidth = 380;
    float width = kWidth;
    // Pinned by its top-left corner, or (growUp) by its bottom-left one, at `at` (screen pixels).
    Vec2 at;
    bool growUp = false;
    Tail tail = Tail::None;
    // Screen x the tail points from.
    float tailX = 0;

    Bubble();
    void Start() override;
    void Sync() override;
    // Where it is drawn this frame (the press area too).
    Rect Frame();
    // The width that shows each line of its texts as the text breaks it, not broken again: kWidth
    // or wider, but no wider than `most` (past that a line wraps rather than leave the screen).
    float FittingWidth(float most) const;

private:
    std::shared_ptr<SpriteAsset> frame_, tailDown_, tailUp_;
    UiImage* back_ = nullptr;
    UiImage* tailImg_ = nullptr;
    TextBox* titleTxt_ = nullptr;
    TextBox* bodyTxt_ = nullptr;
    // The texts FittingWidth last measured, and the width they need.
    mutable std::string fittedBody_, fittedTitle_;
    mutable float fittedNeeded_ = kWidth;
    void EnsureParts();
};
