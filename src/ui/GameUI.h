#pragma once
// The in-game HUD: life, mana and experience bars, potion counts, the hero's level and minions, the
// eight skill icons with the attack and aura markers, the panel of the enemy under the finger, the
// mini-map with its fog, the quest line, the HUD buttons (pause, potions, inventory, skills, town
// portal) and the seven one-shot tutorial bubbles; it builds the next-stage and destination panels the
// hero opens at the portals.
//
// It is an overlay panel (it does not pause the world) built in code under its scene object, in screen
// space: the status block in the top-left corner, the skills in the bottom-left one, the buttons in
// the bottom-right one, the mini-map and the pause button top-right, the dialogs in the middle. The
// groups keep a margin from the sides that grows on wide phones, so nothing sits under a notch.
//
// One class over several files, one concept each:
//   GameUI.cpp        building the widgets, the first frame, the hooks the actors call, tutorials
//   GameUILayout.cpp  where everything sits for the screen's width
//   GameUIFrame.cpp   the per-frame refresh (bars, icons, markers, enemy panel, mini-map, quest line)
//   GameUIClick.cpp   presses and keys, opening the stage-end panels, the end-of-cycle sequence
// The stage-end panels are panels of their own above it (ui/NextStagePanel, ui/DestinationPanel),
// built under its object.
//   GameUITexts.cpp   the localized texts
#include <array>
#include <string_view>
#include <vector>

#include "core/HeroClass.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "ui/Panel.h"

class Bar;
class Bubble;
class Button;
class DestinationPanel;
class EnemyManager;
class GameObject;
class IconCell;
class MiniMapView;
class NextStagePanel;
class Quest;
class TextBox;
class UiImage;

class GameUI : public Panel {
public:
    COMPONENT(GameUI)
    static constexpr int kTutorials = 7;
    static constexpr int kSkills = 8;

    GameUI();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- Tutorials ---
    // Shows bubble Index unless it was done.
    void ShowTuto(int Index);
    // Hides bubble Index when it shows and marks it done; the experience bubble leads to the skills one.
    void HideTuto(int Index);
    bool TutoShown(int Index) const;
    // The stage's saved flags (missing ones count as not done).
    void SetTutoState(const std::vector<bool>& state);
    // Tutorial i already done; saved with the stage file and replaced when a stage is loaded.
    const std::vector<bool>& TutoState() const { return tutoState_; }

    // --- Skill markers ---
    // Puts the aura marker (type != 0) or the attack marker (type 0) on skill icon Capacity.
    void Enable(int Capacity, int type);
    // Takes both markers off the icons.
    void Disable(int Capacity);
    // Both markers from the hero's attack mode, arrow kind and aura.
    void UpdateAptitudeMenu();
    // The icon the attack / aura marker sits on, -1 for none.
    int AttackMarked() const { return attackOn_; }
    // The life figures written on the life bar.
    const std::string& LifeFigures() const;
    int AuraMarked() const { return auraOn_; }
    // The icon a class's selection puts a marker on, -1 when the value places none.
    static int AttackIcon(HeroClass classe, int attackType, int flecheType);
    static int AuraIcon(HeroClass classe, int auraType);

    // --- Stage-end panels (opened by the hero at the portals, with the world held at Pause 10) ---
    void NextLvlPannel();
    void ChooseLvlPannel();
    bool NextLevelOpen() const;
    bool ChooseLevelOpen() const;
    const NextStagePanel& NextStage() const { return *nextStage_; }
    const DestinationPanel& DestinationChoice() const { return *destinations_; }
    // Fade, raise the highest stage, save, remove the stage and go to the end scene.
    void EndMenu();

    // --- What the HUD's buttons do (a press on them, or the gamepad's buttons) ---
    void OpenPause();
    void DrinkLifePotion();
    void DrinkManaPotion();
    void OpenInventory();
    void OpenSkillsPage();
    bool TownPortalAllowed() const;
    void UseTownPortal();

    // --- Panel ---
    bool ManageClick(Vec2 screenPoint) override;
    bool ManageKey(Key key) override;
    void UpdateTexts() override;
    // Whether the texts name the gamepad's buttons rather than taps: a controller is plugged in and
    // was used last.
    static bool PadTexts();
    // In play the HUD takes no focus (the pad walks the hero).
    std::vector<Widget*> Focusables() const override;

    // Screen rectangles around the button block and the skills and status blocks.
    Rect GetBtnBounds() const;
    Rect GetAptBounds() const;
    MiniMapView* GetCadreMap() const { return mapView_; }

    // --- The pieces tests and the bot look at and press (read only) ---
    const Bar* Life() const { return life_; }
    const TextBox* LifeTxt() const { return lifeTxt_; }
    const TextBox* QuestTxt() const { return questTxt_; }
    const GameObject* EnemyInfo() const { return enemyInfo_; }
    const Bar* EnemyLife() const { return enemyLife_; }
    const TextBox* EnemyTxt() const { return enemyTxt_; }
    const Button* TownBtn() const { return townBtn_; }
    const Button* PauseBtn() const { return pauseBtn_; }
    const Button* LifeBtn() const { return lifeBtn_; }
    const Button* ManaBtn() const { return manaBtn_; }
    const Button* InventoryBtn() const { return inventoryBtn_; }
    const Button* SkillsBtn() const { return skillsBtn_; }
    const IconCell* Capacity(size_t i) const { return capacities_[i]; }
    const Bubble* Tutorial(size_t i) const { return tutorials_[i]; }
    // Where bubble i is drawn (and pressed) this frame.
    Rect TutorialFrame(size_t i) const;

    // The quest whose line the HUD shows (the director hands it over when the scene starts).
    void SetQuest(Quest* quest);

    // The enemy the panel shows this frame, if any.
    EnemyManager* ShownEnemy() const { return shown_; }
    // The side margin for a screen `width` pixels wide: wider on phones longer than 16:9.
    static float SideInset(float width);

protected:
    // The experience bubble's hook on the stage's bag.
    void StageHanded() override;

private:
    void Build();
    void InstallHooks();
    void Layout();
    // --- Per frame ---
    void UpdateBars();
    void UpdateSkillIcons();
    void UpdateEnemyPanel();
    void UpdateMiniMap();
    void UpdateQuestLine();
    // --- Clicks ---
    void DrinkEffect(const char* path);

    // Children of the HUD's object, named as they are found by path ("Aptitudes/Mana").
    GameObject* aptitudes_ = nullptr;
    UiImage* selectAttack_ = nullptr;
    UiImage* selectAura_ = nullptr;
    Bar* mana_ = nullptr;
    Bar* life_ = nullptr;
    Bar* experience_ = nullptr;
    GameObject* enemyInfo_ = nullptr;
    Bar* enemyLife_ = nullptr;
    GameObject* enemyDesc_ = nullptr;
    GameObject* buttons_ = nullptr;
    Button* townBtn_ = nullptr;
    Button* pauseBtn_ = nullptr;
    Button* lifeBtn_ = nullptr;
    Button* manaBtn_ = nullptr;
    Button* inventoryBtn_ = nullptr;
    Button* skillsBtn_ = nullptr;
    GameObject* miniMap_ = nullptr;
    MiniMapView* mapView_ = nullptr;
    NextStagePanel* nextStage_ = nullptr;
    DestinationPanel* destinations_ = nullptr;
    GameObject* plus_ = nullptr;
    GameObject* full_ = nullptr;
    std::array<IconCell*, kSkills> capacities_{};
    std::array<Bubble*, kTutorials> tutorials_{};
    std::vector<bool> tutoState_ = std::vector<bool>(kTutorials, false);
    TextBox* questTxt_ = nullptr;
    TextBox* lvlTxt_ = nullptr;
    TextBox* lifeTxt_ = nullptr;
    TextBox* manaTxt_ = nullptr;
    TextBox* enemyTxt_ = nullptr;
    TextBox* enemyDescTxt_ = nullptr;
    TextBox* skeletTxt_ = nullptr;

    std::array<UiImage*, 2> markers_{};
    int attackOn_ = -1, auraOn_ = -1;
    EnemyManager* shown_ = nullptr;
    Ref<Quest> quest_;
    std::vector<GameObject*> statusParts_;
    UiImage* statusFrame_ = nullptr;
    UiImage* enemyFrame_ = nullptr;
    UiImage* minionIcon_ = nullptr;
    TextBox* lifeValue_ = nullptr;
    UiImage* mapFrame_ = nullptr;
    bool firstFrame_ = true;
};
