// Where the HUD's pieces sit. The logical screen is 720 pixels high and 960 (4:3) to 1600 (20:9) or
// more wide: every group is pinned to its corner, so the middle of the screen, where the hero
// stands, stays clear; the dialogs are centred and fit the narrowest screen. Buttons are 96 pixels
// (48 dp on a landscape phone) and 104 apart, so their touch areas never overlap.
#include <algorithm>

#include "platform/GameObject.h"
#include "ui/Bar.h"
#include "ui/Bubble.h"
#include "ui/Button.h"
#include "ui/DestinationPanel.h"
#include "ui/GameUI.h"
#include "ui/HudParts.h"
#include "ui/IconCell.h"
#include "ui/MiniMapView.h"
#include "ui/NextStagePanel.h"
#include "ui/ScreenBox.h"
#include "ui/TextBox.h"
#include "ui/UiImage.h"

using HudParts::Place;

namespace {
constexpr float kTop = 14, kBottom = 16;
constexpr float kBtn = 96, kPitch = 104;
constexpr float kStatusW = 330, kStatusH = 146;
constexpr float kMap = 236;

}  // namespace

float GameUI::SideInset(float width) {
    // Up to 16:9 a plain margin; on longer phones the camera notch or the rounded corners take a band
    // at the short sides, so the margin grows with the extra width.
    return 20 + std::clamp((width - 1280) * 0.3f, 0.f, 80.f);
}

void GameUI::Layout() {
    const Rect screen = ScreenRect();
    const float W = screen.width, H = screen.height;
    const float s = SideInset(W);

    // Top left: level, minions, life, mana, experience.
    const Rect status{s, kTop, kStatusW, kStatusH};
    Place(statusFrame_, status);
    Place(lvlTxt_, {s + 22, kTop + 12, 190, 34});
    Place(minionIcon_, {s + 228, kTop + 14, 30, 30});
    Place(skeletTxt_, {s + 262, kTop + 12, 50, 34});
    Place(life_, {s + 16, kTop + 50, kStatusW - 32, 32});
    Place(lifeValue_, {s + 16, kTop + 50, kStatusW - 32, 32});
    Place(mana_, {s + 16, kTop + 84, kStatusW - 32, 26});
    Place(experience_, {s + 16, kTop + 112, kStatusW - 32, 18});

    // Bottom left: the eight skills, two rows of four.
    const float skillsTop = H - kBottom - kBtn - kPitch;
    for (int i = 0; i < kSkills; ++i) {
        const float x = s + static_cast<float>(i % 4) * kPitch;
        const float y = skillsTop + static_cast<float>(i / 4) * kPitch;
        Place(capacities_[static_cast<size_t>(i)], {x, y, kBtn, kBtn});
    }

    // Bottom right: potions above, inventory, skills page and town portal below.
    const float right = W - s;
    const float lowY = H - kBottom - kBtn, highY = lowY - kPitch;
    Place(townBtn_, {right - kBtn, lowY, kBtn, kBtn});
    Place(skillsBtn_, {right - kBtn - kPitch, lowY, kBtn, kBtn});
    Place(inventoryBtn_, {right - kBtn - 2 * kPitch, lowY, kBtn, kBtn});
    Place(manaBtn_, {right - kBtn, highY, kBtn, kBtn});
    Place(lifeBtn_, {right - kBtn - kPitch, highY, kBtn, kBtn});
    Place(lifeTxt_, {right - kPitch - 80, highY + 60, 74, 30});
    Place(manaTxt_, {right - 80, highY + 60, 74, 30});
    const auto badge = [](const Button* b) {
        const Rect r = b->Area();
        return Rect{r.x + r.width - 30, r.y - 8, 38, 38};
    };
    Place(plus_->GetComponent<UiImage>(), badge(skillsBtn_));
    Place(full_->GetComponent<UiImage>(), badge(inventoryBtn_));

    // Top right: the mini-map, the pause button under it and the quest line beside that.
    const Rect map{right - kMap, kTop, kMap, kMap};
    Place(mapFrame_, map);
    mapView_->rect = {map.x + 16, map.y + 16, map.width - 32, map.height - 32};
    Place(pauseBtn_, {right - kBtn, map.y + map.height + 8, kBtn, kBtn});
    Place(questTxt_, {right - kBtn - 12 - 360, map.y + map.height + 12, 360, 96});

    // Top middle: the enemy under the finger.
    const float ew = 300;
    const Rect enemy{W / 2 - ew / 2, kTop, ew, 86};
    Place(enemyFrame_, enemy);
    Place(enemyTxt_, {enemy.x + 16, enemy.y + 10, ew - 32, 32});
    Place(enemyLife_, {enemy.x + 18, enemy.y + 46, ew - 36, 24});
    const Rect desc{enemy.x, enemy.y + enemy.height + 4, ew, 52};
    if (GameObject* f = enemyDesc_->Find("Frame")) Place(f->GetComponent<UiImage>(), desc);
    Place(enemyDescTxt_, {desc.x + 14, desc.y + 6, desc.width - 28, desc.height - 12});

    // The dialogs, centred.
    nextStage_->Layout(W);
    destinations_->Layout(W);

    // The bubbles, beside what they explain.
    auto pin = [](Bubble* b, Vec2 at, bool up, Bubble::Tail tail, float tailX) {
        b->at = at;
        b->growUp = up;
        b->tail = tail;
        b->tailX = tailX;
    };
    // Each as wide as its longest line in this language, within the screen's insets.
    for (Bubble* b : tutorials_) b->width = b->FittingWidth(W - 2 * s);
    const float bw0 = tutorials_[0]->width;
    // The first bubble sits at the top, between the status block and the mini-map: the middle of
    // the screen is the hero's, with the camp's healer and soldier a new player must tap beside him.
    // On a screen too narrow for it there (4:3), it takes the experience bubble's place under the
    // status block, on the left, away from the camp's people; the experience bubble, which comes
    // after three kills, then replaces it.
    const float topGap = (right - kMap) - (s + kStatusW);
    if (topGap - 24 >= bw0)
        pin(tutorials_[0], {s + kStatusW + (topGap - bw0) / 2, kTop}, false, Bubble::Tail::None, 0);
    else
        pin(tutorials_[0], {s, status.y + status.height + 24}, false, Bubble::Tail::None, 0);
    pin(tutorials_[1], {s, status.y + status.height + 24}, false, Bubble::Tail::Up, s + kStatusW / 2);
    // The skills bubble points at the first skill, the one a new hero has.
    pin(tutorials_[2], {s, skillsTop - 26}, true, Bubble::Tail::Down, s + kBtn / 2);
    // Over a button, its tail pointing at the button's middle, kept on the screen.
    const auto pinAbove = [&](Bubble* bubble, const Button* b) {
        const Rect r = b->Area();
        const float middle = r.x + r.width / 2, bw = bubble->width;
        pin(bubble, {std::min(middle - bw / 2, right - bw), highY - 26}, true, Bubble::Tail::Down, middle);
    };
    pinAbove(tutorials_[3], skillsBtn_);
    pinAbove(tutorials_[4], inventoryBtn_);
    pinAbove(tutorials_[5], townBtn_);
    pinAbove(tutorials_[6], lifeBtn_);
}

namespace {
Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Rect GameUI::GetBtnBounds() const {
    Rect r;
    for (const Button* b : {lifeBtn_, manaBtn_, inventoryBtn_, skillsBtn_, townBtn_}) r = Union(r, b->Area());
    return r;
}

Rect GameUI::GetAptBounds() const {
    Rect r = statusFrame_->Area();
    for (const IconCell* c : capacities_) r = Union(r, c->Area());
    return r;
}
