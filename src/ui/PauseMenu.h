#pragma once
// The pause screen: the whole screen, over the frozen game. It shows the statistics of the slot and
// of all slots, and offers resume, quit (after saving), back to the title (after saving), the music
// and sound switches and the three languages. Escape or the back key opens it when nothing else is
// open (the PanelManager opens the "pause" role); so do the HUD's pause button and the system asking
// the game to quit or to go to the background (the stage manager's hooks). Escape while it is open
// goes back to the title screen, as the back key does on the title screen itself.
//
// Built in code from this one component (resources/Scenes/Game.scene.json has one line for it); the
// widgets are children named as the game's other screens expect: "ResumeBtn", "QuitBtn",
// "MainMenuBtn", "MusicBtn", "SoundBtn", "fr", "en", "ru", "Pause/PauseLbl", "Version",
// "GameStatistics/Killed" ..., "TotalStatistics/TotalKilled" ...
#include <array>
#include <string_view>

#include "ui/Panel.h"

class Button;
class Toggle;
class TextBox;
class UiImage;

class PauseMenu : public Panel {
public:
    COMPONENT(PauseMenu)
    // The language codes of the flags, left to right.
    static constexpr std::array<const char*, 3> Languages{"fr", "en", "ru"};

    Button* ResumeBtn = nullptr;
    Button* QuitBtn = nullptr;
    Button* MainMenuBtn = nullptr;
    Toggle* MusicBtn = nullptr;
    Toggle* SoundBtn = nullptr;
    TextBox* MusicTxt = nullptr;
    TextBox* SoundTxt = nullptr;
    UiImage* MusicLamp = nullptr;
    UiImage* SoundLamp = nullptr;
    std::array<Button*, 3> LanguageBtns{};
    std::array<UiImage*, 3> LanguageRings{};
    TextBox* PauseLbl = nullptr;
    TextBox* VersionLbl = nullptr;
    std::array<TextBox*, 6> GameStats{};
    std::array<TextBox*, 8> TotalStats{};

    PauseMenu();
    void Awake() override;
    void OnDestroy() override;
    // While open: the statistics, every frame.
    void Update() override;
    void UpdateTexts() override;
    // Escape (the back key) while open: back to the title screen.
    bool ManageKey(Key key) override;
    // The buttons; on the way back to the title every press is held and does nothing.
    bool ManageClick(Vec2 screenPoint) override;

    void Resume();
    // The game's whole save sequence, then the screen closes.
    void Save();
    // Saves, then asks the application to quit.
    void QuitGame();
    void MusicBtnClick();
    void SoundBtnClick();
    // Sets, stores and applies a text language ("fr", "en", "ru") to every screen of the scene.
    void ChooseLanguage(std::string_view code);
    // The timed sequence back to the title: the fade, its wait, the save, the stage removed, the
    // switch to scene "Main".
    void MainMenu();
    bool Leaving() const { return leaving_; }
    // The quit button has saved and asked the application to end: nothing more to save or show.
    bool Quitting() const { return quitting_; }
    void UpdateStatistics();

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    bool leaving_ = false;
    bool quitting_ = false;
    // Builds the widgets (PauseLayout.cpp).
    void Build();
};
