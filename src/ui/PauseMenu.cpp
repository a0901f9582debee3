#include "ui/PauseMenu.h"

#include <string>

#include "actors/PlayerManager.h"
#include "actors/StageActors.h"
#include "core/GameSounds.h"
#include "core/GlobalVars.h"
#include "core/Options.h"
#include "core/SaveKeys.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "ui/Button.h"
#include "ui/PanelManager.h"
#include "ui/PauseArt.h"
#include "ui/PauseStats.h"
#include "ui/TextBox.h"
#include "ui/Toggle.h"
#include "ui/UiImage.h"
#include "world/StageDirector.h"

PauseMenu::PauseMenu() {
    role = PanelRole::Pause;
    priority = PanelPriority::Pause;
    pausesWorld = true;
}

void PauseMenu::Awake() {
    Panel::Awake();
    Build();
    mainWidget = ResumeBtn;
    // The language chosen here last time, even when the game started without the title screen.
    // Screens that were set up before this one are written again in it.
    const std::string stored = Settings::GetString(SaveKeys::Language);
    if (Settings::HasKey(SaveKeys::Language) && stored != GlobalVars::Language)
        PanelManager::ChangeLanguage(stored);
    else
        UpdateTexts();
}

void PauseMenu::OnDestroy() {
    Panel::OnDestroy();
}

void PauseMenu::Update() {
    if (IsOpen()) UpdateStatistics();
}

void PauseMenu::UpdateStatistics() {
    const auto game = PauseStats::GameLines();
    for (size_t i = 0; i < game.size(); ++i)
        if (GameStats[i]) GameStats[i]->text = game[i];
    const auto total = PauseStats::TotalLines();
    for (size_t i = 0; i < total.size(); ++i)
        if (TotalStats[i]) TotalStats[i]->text = total[i];
}

void PauseMenu::UpdateTexts() {
    if (!ResumeBtn) return;
    ResumeBtn->label = GlobalVars::SetText(380);
    MainMenuBtn->label = GlobalVars::SetText(382);
    QuitBtn->label = GlobalVars::SetText(387);
    // The switches name what a press does.
    MusicTxt->text = GlobalVars::SetText(GlobalVars::Music ? 383 : 384);
    SoundTxt->text = GlobalVars::SetText(GlobalVars::Effects ? 385 : 386);
    MusicBtn->SetOn(GlobalVars::Music);
    SoundBtn->SetOn(GlobalVars::Effects);
    MusicLamp->sprite = Resources::LoadSprite(GlobalVars::Music ? PauseArt::LampOn : PauseArt::LampOff);
    SoundLamp->sprite = Resources::LoadSprite(GlobalVars::Effects ? PauseArt::LampOn : PauseArt::LampOff);
    PauseLbl->text = GlobalVars::SetText(388);
    for (size_t i = 0; i < Languages.size(); ++i)
        if (LanguageRings[i]) LanguageRings[i]->enabled = GlobalVars::Language == Languages[i];
    for (Button* b : {ResumeBtn, MainMenuBtn, QuitBtn}) b->Sync();
}

bool PauseMenu::ManageKey(Key key) {
    if (key != Key::Escape || !IsOpen()) return false;
    MainMenu();
    return true;
}

bool PauseMenu::ManageClick(Vec2 screenPoint) {
    if (leaving_) return true;
    return Panel::ManageClick(screenPoint);
}

void PauseMenu::OnOpen() {
    UpdateStatistics();
}

void PauseMenu::OnClose() {
    if (Hero()) Hero()->RePlay();
}

void PauseMenu::Resume() {
    Close();
}

void PauseMenu::Save() {
    if (Director()) Director()->Save();
    Close();
}

void PauseMenu::QuitGame() {
    quitting_ = true;
    Save();
    App::Quit();
}

void PauseMenu::MusicBtnClick() {
    Options::SetMusic(!GlobalVars::Music);
    if (AudioSource* music = Stage() ? Stage()->Sounds().Music : nullptr) {
        if (GlobalVars::Music)
            music->Play();
        else
            music->Stop();
    }
    UpdateTexts();
}

void PauseMenu::SoundBtnClick() {
    Options::SetEffects(!GlobalVars::Effects);
    UpdateTexts();
}

void PauseMenu::ChooseLanguage(std::string_view code) {
    Options::SetLanguage(code);
    // Every screen registered on the panel frame, open or closed (HUD, inventory, shop, quest
    // screen, this one), then what the stage itself shows (the floor items' descriptions).
    PanelManager::ChangeLanguage(code);
    if (Director()) Director()->UpdateTexts();
}

void PauseMenu::MainMenu() {
    GlobalVars::ClearPause();
    if (leaving_) return;
    leaving_ = true;
    const float wait = Director() ? Director()->BeginFadeOut() : 0.8f;
    StartSequence().Wait(wait).Then([held = Ref<StageActors>(Stage())] {
        // A scene torn down during the fade leaves nothing to save.
        if (StageActors* running = held.get()) {
            StageDirector& stage = running->Director();
            stage.Save();
            stage.LeaveForScene("Main");
        }
    });
}
