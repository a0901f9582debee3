#pragma once
// The in-game HUD: life, mana and experience bars, potion counts, the hero's level and minions, the
// eight skill icons with the attack and aura markers, the panel of the enemy under the finger, the
// mini-map with its fog, the quest line, the HUD buttons (pause, potions, inventory, skills, town
// portal), the next-stage and destination panels the hero opens at the portals, and the seven
// one-shot tutorial bubbles.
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
//   GameUIClick.cpp   presses and keys, the stage-end panels and the end-of-cycle sequence
//   GameUITexts.cpp   the localized texts
#include <array>
#include <string_view>
#include <vector>

#include "core/HeroClass.h"
#include "platform/Math.h"
#include "ui/Panel.h"

class Bar;
class Bubble;
class Button;
class EnemyManager;
class GameObject;
class IconCell;
class MiniMapView;
class TextBox;
class UiImage;

class GameUI : public Panel {
public:
    COMPONENT(GameUI)
    static constexpr int kTutorials = 7;
    static constexpr int kSkills = 8;

    GameUI();

    // --- The HUD's pieces (children of its object, named as the game's other screens find them) ---
    GameObject* Aptitudes = nullptr;
    UiImage* SelectAttack = nullptr;
    UiImage* SelectAura = nullptr;
    Bar* Mana = nullptr;
    Bar* Life = nullptr;
    Bar* Experience = nullptr;
    GameObject* EnemyInfo = nullptr;
    Bar* EnemyLife = nullptr;
    GameObject* EnemyDesc = nullptr;
    GameObject* Buttons = nullptr;
    Button* TownBtn = nullptr;
    Button* PauseBtn = nullptr;
    Button* LifeBtn = nullptr;
    Button* ManaBtn = nullptr;
    Button* InventoryBtn = nullptr;
    Button* SkillsBtn = nullptr;
    GameObject* MiniMap = nullptr;
    MiniMapView* MMCadre = nullptr;
    GameObject* NextLevel = nullptr;
    Button* YesBtn = nullptr;
    Button* NoBtn = nullptr;
    GameObject* ChooseLevel = nullptr;
    Button* CurrentBtn = nullptr;
    Button* DesertBtn = nullptr;
    Button* MeadowBtn = nullptr;
    Button* TundraBtn = nullptr;
    Button* HellBtn = nullptr;
    Button* CloseBtn = nullptr;
    GameObject* Plus = nullptr;
    GameObject* Full = nullptr;
    std::array<IconCell*, kSkills> Capacities{};
    std::array<Bubble*, kTutorials> Tutorials{};
    // Tutorial i already done; saved with the stage file and replaced when a stage is loaded.
    std::vector<bool> TutoState = std::vector<bool>(kTutorials, false);
    TextBox* QuestTxt = nullptr;
    TextBox* LvlTxt = nullptr;
    TextBox* LifeTxt = nullptr;
    TextBox* ManaTxt = nullptr;
    TextBox* EnemyTxt = nullptr;
    TextBox* EnemyDescTxt = nullptr;
    TextBox* SkeletTxt = nullptr;
    TextBox* NextLevelTxt = nullptr;
    TextBox* ChooseLevelTxt = nullptr;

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
    // In play the HUD takes no focus (the pad walks the hero); a stage-end panel's buttons do.
    std::vector<Widget*> Focusables() const override;
    Widget* FocusPrompt() const override;

    // Screen rectangles around the button block and the skills and status blocks.
    Rect GetBtnBounds() const;
    Rect GetAptBounds() const;
    MiniMapView* GetCadreMap() const { return MMCadre; }

    // The enemy the panel shows this frame, if any.
    EnemyManager* ShownEnemy() const { return shown_; }
    // The side margin for a screen `width` pixels wide: wider on phones longer than 16:9.
    static float SideInset(float width);

private:
    void Build();
    void InstallHooks();
    void Layout();
    // --- Per frame ---
    void UpdateBars();
    void UpdateSkillIcons();
    void UpdateEnemyPanel();
    void UpdateDestinations();
    void UpdateMiniMap();
    void UpdateQuestLine();
    // --- Clicks ---
    bool ClickDestination(Vec2 p);
    void DrinkEffect(const char* path);

    std::array<UiImage*, 2> markers_{};
    int attackOn_ = -1, auraOn_ = -1;
    EnemyManager* shown_ = nullptr;
    std::vector<GameObject*> statusParts_;
    UiImage* statusFrame_ = nullptr;
    UiImage* enemyFrame_ = nullptr;
    UiImage* minionIcon_ = nullptr;
    TextBox* lifeValue_ = nullptr;
    UiImage* nextFrame_ = nullptr;
    UiImage* chooseFrame_ = nullptr;
    UiImage* mapFrame_ = nullptr;
    std::array<UiImage*, 4> biomeMarks_{};
    bool firstFrame_ = true;
};
