#pragma once
// The gamepad in a stage, when no full-screen panel or stage-end question is open: the left stick
// and the d-pad walk the hero the way they lean on the screen, as a finger held there would (and so
// do the keyboard's arrow keys, with a pad or without); A acts
// on what PadTarget finds (a marker shows it while the pad leads); X and Y drink the life and mana
// potions; a shoulder or a trigger held shows four skills in a diamond above the HUD's skills (the
// left ones the first four, the right ones the last four) and the face buttons, placed as the
// diamond shows, use them; Start opens the pause screen, Back the inventory, the left stick's press
// the skills page, the right stick's press the town portal. The controller that was being played going away
// opens the pause screen.
//
// The screens' own focus moves are not here: this only plays the stage.
#include <array>

#include "game/PadTarget.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Object.h"

class IconCell;
class PlayerManager;
class Sprite;
class StageActors;
class TextBox;
class UiImage;

class PadPlay : public Behaviour {
public:
    COMPONENT(PadPlay)
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // The four skills shown (0: the first four, 1: the last four), -1 when none are.
    int ShownGroup() const { return group_; }
    // What A would act on now (None while the pad does not lead or the stage is not being played).
    const PadTarget::Choice& Target() const { return target_; }
    bool MarkerShown() const;
    // The diamond's cell `slot` while it shows, else none.
    const IconCell* ShownSkill(int slot) const;
    // The face button that uses the diamond's skill `slot` (0 left, 1 top, 2 right, 3 bottom).
    static PadButton SlotButton(int slot);
    // Screen pixels between the hero and the point the stick walks him to.
    static constexpr float kStickReach = 120;

    // The stage the pad plays, handed by the director when the scene starts (held as a Ref: none once
    // the director is gone).
    void SetStage(StageActors* stage);

private:
    PlayerManager* Hero() const;
    bool InPlay() const;
    void Walk();
    void Act();
    void UseSkills();
    void Build();
    void Place();

    int group_ = -1;
    bool walking_ = false;
    bool padTexts_ = false;
    Ref<Sprite> fought_;  // the enemy A sent the hero at while the stick leant: that lean waits
    PadTarget::Choice target_;
    UiImage* marker_ = nullptr;
    std::array<IconCell*, 4> cells_{};
    std::array<UiImage*, 4> badges_{};
    std::array<TextBox*, 4> letters_{};
    TextBox* side_ = nullptr;
    Ref<StageActors> stage_;
};
