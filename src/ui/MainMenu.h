#pragma once
// The title screen ("Main"): new game, load game (greyed when no slot is used), achievements, quit;
// the sound and music switches, the three languages, the privacy choice and erasing everything. When
// it starts it runs the game's start sequence (old saves, options, language, statistics).
#include <string>
#include <string_view>

#include "ui/FrontScreen.h"

class Button;
class FrontDialog;
class TextBox;
class Toggle;
class UiImage;

class MainMenu : public FrontScreen {
public:
    COMPONENT(MainMenu)
    // The settings key holding the privacy policy's web address, and the address used without it.
    static constexpr std::string_view PolicyKey = "PrivacyPolicyURL";
    static constexpr std::string_view DefaultPolicyUrl = "https://stonecrawl.example/privacy";

    void Awake() override;
    void Update() override;
    void UpdateTexts() override;

    void NewGame();
    void LoadGame();
    void Achievements();
    void QuitGame();
    void SoundBtn();
    void MusicBtn();
    void SelectLanguage(std::string Language);
    void ShowPrivacy();
    void AcceptPrivacy();
    void RefusePrivacy();
    void GoToURL();
    void AskEraseAll();
    void EraseAll();

    Button* LoadGameBtn() const { return loadGame_; }

protected:
    bool Back() override;

private:
    void ShowSwitches();
    void BuildDialogs();
    Button *newGame_ = nullptr, *loadGame_ = nullptr, *achievements_ = nullptr, *quit_ = nullptr;
    Button *privacy_ = nullptr, *erase_ = nullptr;
    Toggle *sound_ = nullptr, *music_ = nullptr;
    UiImage* languageMark_ = nullptr;
    FrontDialog *privacyPanel_ = nullptr, *erasePanel_ = nullptr;
    TextBox *privacyTitle_ = nullptr, *privacyBody_ = nullptr, *eraseBody_ = nullptr;
    Button *accept_ = nullptr, *refuse_ = nullptr, *policy_ = nullptr, *yes_ = nullptr, *no_ = nullptr;
};
