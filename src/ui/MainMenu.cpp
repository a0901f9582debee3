#include "ui/MainMenu.h"

#include "core/GlobalVars.h"
#include "core/Options.h"
#include "core/SaveCleanUp.h"
#include "core/SaveKeys.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "ui/Button.h"
#include "ui/MenuMusic.h"
#include "ui/PanelManager.h"
#include "ui/ScreenKit.h"
#include "ui/ScreenTexts.h"
#include "ui/TextBox.h"
#include "ui/Toggle.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"
#include "world/StartSequence.h"

using namespace ScreenKit;

namespace {
constexpr const char* kLanguages[] = {"fr", "en", "ru"};
// Flags along the bottom-left corner, 132 pixels apart (more than a fingertip's 96).
constexpr float kFlagStep = 132;
}  // namespace

void MainMenu::Awake() {
    FrontScreen::Awake();
    StartSequence::Run();

    GameObject* o = gameObject;
    // The four choices in a column under the title, 96 pixels apart centre to centre.
    newGame_ = AddButton(o, "NewGameBtn", "center", {0, -80}, {340, 80}, [this] { NewGame(); });
    loadGame_ = AddButton(o, "LoadGameBtn", "center", {0, 16}, {340, 80}, [this] { LoadGame(); });
    achievements_ =
        AddButton(o, "AchievementsBtn", "center", {0, 112}, {340, 80}, [this] { Achievements(); });
    quit_ = AddButton(o, "QuitBtn", "center", {0, 208}, {340, 80}, [this] { QuitGame(); });
    if (!StartSequence::AnySlotInUse()) {
        loadGame_->interactable = false;
        loadGame_->labelColor = Grey;
    }

    AddImage(o, "SoundIcon", "Art/Menus/IconSound", "top-right", {-150, 32}, {48, 48});
    sound_ =
        AddToggle(o, "SoundTgl", "top-right", {-24, 24}, GlobalVars::Effects, [this](bool) { SoundBtn(); });
    AddImage(o, "MusicIcon", "Art/Menus/IconMusic", "top-right", {-150, 128}, {48, 48});
    music_ =
        AddToggle(o, "MusicTgl", "top-right", {-24, 120}, GlobalVars::Music, [this](bool) { MusicBtn(); });

    for (int k = 0; k < 3; ++k) {
        const std::string code = kLanguages[k];
        AddPictureButton(o, "Flag_" + code, "Art/Menus/Flag_" + code, 0, "bottom-left",
                         {24 + kFlagStep * k, -24}, {120, 80}, [this, code] { SelectLanguage(code); });
    }
    languageMark_ = AddImage(o, "LanguageMark", UiArt::CellHighlight, "bottom-left", {16, -16}, {136, 96}, 33,
                             UiArt::CellBorder);

    // 240 wide: on a 4:3 screen Erase all keeps 46 pixels from Quit, whose row it shares.
    privacy_ = AddButton(o, "PrivacyBtn", "bottom-right", {-24, -24}, {240, 72}, [this] { ShowPrivacy(); });
    erase_ = AddButton(o, "EraseBtn", "bottom-right", {-24, -120}, {240, 72}, [this] { AskEraseAll(); });
    privacy_->labelHeight = erase_->labelHeight = 21;

    mainWidget = newGame_;
    BuildDialogs();
    UpdateTexts();
}

void MainMenu::BuildDialogs() {
    auto dialog = [&](const char* name) {
        GameObject* obj = World::Current().Create(name, gameObject);
        auto* d = obj->AddComponent<FrontDialog>();
        d->role = name;
        d->Build({680, 440}, 40);
        d->Close();
        return d;
    };
    privacyPanel_ = dialog("PrivacySettings");
    GameObject* p = privacyPanel_->gameObject;
    privacyTitle_ = AddText(p, "PrivacyTitle", "center", {0, -160}, {600, 48}, 36, Gold, 41);
    privacyBody_ = AddText(p, "PrivacyBody", "center", {0, -60}, {600, 130}, 26, Pale, 41);
    accept_ = AddButton(
        p, "AcceptBtn", "center", {-150, 60}, {260, 80}, [this] { AcceptPrivacy(); }, 42);
    refuse_ = AddButton(
        p, "RefuseBtn", "center", {150, 60}, {260, 80}, [this] { RefusePrivacy(); }, 42);
    policy_ = AddButton(
        p, "PolicyBtn", "center", {0, 160}, {420, 72}, [this] { GoToURL(); }, 42);
    policy_->labelHeight = 24;
    privacyPanel_->mainWidget = accept_;

    erasePanel_ = dialog("EraseConfirm");
    GameObject* e = erasePanel_->gameObject;
    eraseBody_ = AddText(e, "EraseBody", "center", {0, -70}, {600, 160}, 28, Pale, 41);
    yes_ = AddButton(
        e, "YesBtn", "center", {-150, 110}, {260, 80}, [this] { EraseAll(); }, 42);
    no_ = AddButton(
        e, "NoBtn", "center", {150, 110}, {260, 80}, [this] { erasePanel_->Close(); }, 42);
    // Erasing everything is never one press away.
    erasePanel_->mainWidget = no_;
}

void MainMenu::Update() {
    // Set up in Awake, before the keeper of another scene may have been kept: the music switch
    // applies to whichever keeper now plays.
    if (!GlobalVars::Music)
        if (AudioSource* m = MenuMusic::KeeperSource(); m && m->IsPlaying()) m->Stop();
}

void MainMenu::UpdateTexts() {
    newGame_->label = GlobalVars::SetText(2);
    loadGame_->label = GlobalVars::SetText(3);
    achievements_->label = GlobalVars::SetText(4);
    quit_->label = GlobalVars::SetText(5);
    privacy_->label = ScreenTexts::Get("Privacy");
    erase_->label = ScreenTexts::Get("EraseAll");
    privacyTitle_->text = ScreenTexts::Get("Privacy");
    privacyBody_->text = ScreenTexts::Get("PrivacyBody");
    accept_->label = ScreenTexts::Get("Accept");
    refuse_->label = ScreenTexts::Get("Refuse");
    policy_->label = ScreenTexts::Get("Policy");
    eraseBody_->text = ScreenTexts::Get("EraseBody");
    yes_->label = ScreenTexts::Get("Yes");
    no_->label = ScreenTexts::Get("No");
    for (int k = 0; k < 3; ++k)
        if (GlobalVars::Language == kLanguages[k]) languageMark_->box.offset = {16 + kFlagStep * k, -16};
}

void MainMenu::ShowSwitches() {
    sound_->SetOn(GlobalVars::Effects);
    music_->SetOn(GlobalVars::Music);
}

void MainMenu::NewGame() {
    GlobalVars::Load = false;
    if (StartSequence::SlotInUse(0)) {
        Go("LoadSlot");
    } else {
        GlobalVars::Slot = 0;
        Go("Perso");
    }
}

void MainMenu::LoadGame() {
    if (!loadGame_->interactable) return;
    GlobalVars::Load = true;
    if (StartSequence::SlotInUse(1) || StartSequence::SlotInUse(2)) {
        Go("LoadSlot");
    } else {
        Go("Game", [] { StartSequence::PrepareContinue(0); });
    }
}

void MainMenu::Achievements() {
    Go("Achievements");
}

void MainMenu::QuitGame() {
    App::Quit();
}

bool MainMenu::Back() {
    QuitGame();
    return true;
}

void MainMenu::SoundBtn() {
    Options::SetEffects(!GlobalVars::Effects);
    ShowSwitches();
}

void MainMenu::MusicBtn() {
    Options::SetMusic(!GlobalVars::Music);
    ShowSwitches();
    if (AudioSource* m = MenuMusic::KeeperSource()) {
        if (GlobalVars::Music)
            m->Play();
        else
            m->Stop();
    }
}

void MainMenu::SelectLanguage(std::string Language) {
    Options::SetLanguage(Language);
    PanelManager::ChangeLanguage(Language);
}

void MainMenu::ShowPrivacy() {
    privacyPanel_->Open();
}

void MainMenu::AcceptPrivacy() {
    GlobalVars::Privacy = true;
    Settings::SetInt(SaveKeys::Privacy, 1);
    Settings::Flush();
    privacyPanel_->Close();
}

void MainMenu::RefusePrivacy() {
    GlobalVars::Privacy = false;
    Settings::SetInt(SaveKeys::Privacy, 0);
    Settings::Flush();
    privacyPanel_->Close();
}

void MainMenu::GoToURL() {
    App::OpenURL(Settings::GetString(PolicyKey, DefaultPolicyUrl));
}

void MainMenu::AskEraseAll() {
    erasePanel_->Open();
}

void MainMenu::EraseAll() {
    SaveCleanUp::EraseAll();
    erasePanel_->Close();
    // The options are gone with the keys: what the game runs with now is the start values, and the
    // language the system's (stored again, as on a first start).
    GlobalVars::Effects = GlobalVars::Music = true;
    GlobalVars::Privacy = false;
    ShowSwitches();
    SelectLanguage(StartSequence::FirstLanguage());
    if (AudioSource* m = MenuMusic::KeeperSource(); m && !m->IsPlaying()) m->Play();
}
