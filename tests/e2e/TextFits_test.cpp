// Every text shown on every screen, in the three languages, measured with the font it is drawn in: at least
// 20 pixels of the 720-line screen (1.7 mm on a 5-inch phone), no word wider than its box (so never
// cut between letters), the wrapped block no taller than the box, a line that does not wrap no wider
// than it. A button's label box keeps 8 pixels from each side of the button, so a label that fits
// its box keeps that padding. The pick-up hint's texts over the world are held to the same size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "FrontEndRun.h"
#include "GameRun.h"
#include "app/RunningStage.h"
#include "core/GlobalVars.h"
#include "core/SaveKeys.h"
#include "items/Inventory.h"
#include "platform/Camera.h"
#include "platform/Settings.h"
#include "platform/TextMesh.h"
#include "platform/TextMetrics.h"
#include "platform/World.h"
#include "shop/ArticleInfo.h"
#include "shop/Shop.h"
#include "ui/Bubble.h"
#include "ui/GameUI.h"
#include "ui/IconCell.h"
#include "ui/Panel.h"
#include "ui/PanelManager.h"
#include "ui/TextBox.h"

namespace {
constexpr float kMinText = 20;

std::string PathOf(const GameObject* o) {
    std::string p;
    for (; o; o = o->Parent()) p = "/" + o->name + p;
    return p;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::string w;
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            if (!w.empty()) out.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty()) out.push_back(w);
    return out;
}

// What is wrong with the texts of the scene as it stands, one line each.
std::vector<std::string> Faults(const std::string& where) {
    std::vector<std::string> faults;
    for (Renderer* r : World::Current().Renderers()) {
        // What is on the screen now: a hidden panel's texts are checked when it shows them.
        if (!r->enabled || !r->gameObject->ActiveInHierarchy()) continue;
        auto say = [&](const std::string& what) {
            faults.push_back(where + " " + PathOf(r->gameObject) + ": " + what);
        };
        if (auto* mesh = dynamic_cast<TextMesh*>(r)) {
            // Only the interface's texts in the world; the title's name is a picture of its own.
            if (mesh->sortingLayer != "GUI" || mesh->text.empty()) continue;
            const float h = mesh->characterSize * std::fabs(mesh->gameObject->LossyScale().y) *
                            Camera::Main().PixelsPerUnit();
            if (h < kMinText) say("text of " + std::to_string(h) + " pixels");
            continue;
        }
        auto* t = dynamic_cast<TextBox*>(r);
        if (!t || t->text.empty()) continue;
        const std::string& text = t->text;
        if (t->pixelHeight < kMinText)
            say("\"" + text + "\" at " + std::to_string(t->pixelHeight) + " pixels");
        const Rect a = t->Area();
        if (a.width <= 0 || a.height <= 0) continue;  // not laid out yet: placed when its panel shows it
        for (const std::string& w : Words(text)) {
            const float ww = TextMetrics::Measure(w, t->pixelHeight).x;
            if (ww > a.width + 0.5f)
                say("the word \"" + w + "\" is " + std::to_string(ww) + " wide in " +
                    std::to_string(a.width));
        }
        if (!t->wrap)
            for (const std::string& line : t->Lines()) {
                const float lw = TextMetrics::Measure(line, t->pixelHeight).x;
                if (lw > a.width + 0.5f)
                    say("\"" + line + "\" is " + std::to_string(lw) + " wide in " + std::to_string(a.width));
            }
        const float bh = t->BlockHeight();
        if (bh > a.height + 1)
            say("\"" + text + "\" is " + std::to_string(bh) + " tall in " + std::to_string(a.height));
    }
    return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::ostringstream s;
    for (const auto& l : lines) s << l << "\n";
    return s.str();
}

class TextFits : public ::testing::TestWithParam<const char*> {};

TEST_P(TextFits, EveryFrontEndScreen) {
    const std::string language = GetParam();
    const auto dir = std::filesystem::temp_directory_path() / ("stonecrawl-textfits-" + language);
    std::filesystem::remove_all(dir);
    for (int width : {960, 1280}) {
        FrontEndRun run(dir, width);
        // As the title's flag stores it, so every screen's start reads it back.
        Settings::SetString(SaveKeys::Language, language);
        Settings::Flush();
        PanelManager::ChangeLanguage(language);
        for (const char* scene : {"Main", "LoadSlot", "Perso", "Intro1", "Intro2", "End", "Achievements"}) {
            (*run).StartScene(scene);
            run.Frames(3);
            ASSERT_EQ(GlobalVars::Language, language) << scene;
            const auto faults = Faults(std::string(scene) + " " + language + " " + std::to_string(width));
            EXPECT_TRUE(faults.empty()) << Joined(faults);
        }
    }
    std::filesystem::remove_all(dir);
}

TEST_P(TextFits, EveryGameScreen) {
    const std::string language = GetParam();
    for (int width : {960, 1280}) {
        GameRun g("Wizard", 0, 6, 1, width);
        PanelManager::ChangeLanguage(language);
        g.Frames(2);
        const std::string at = language + " " + std::to_string(width);
        std::vector<std::string> faults = Faults("HUD " + at);
        g.Cast().DropObject(g.Hero().gameObject->Position(), 0);  // the first drop brings the hint
        g.Frames(1);
        for (auto& f : Faults("pick-up hint " + at)) faults.push_back(f);
        Inventory& inv = *RunningStage::Bag();
        inv.OpenInventory();
        g.Frames(3);
        for (auto& f : Faults("inventory " + at)) faults.push_back(f);
        // Its three bubbles, one at a time.
        for (int k = 0; k < 3; ++k) {
            inv.ShowTuto(k);
            g.Frames(2);
            for (auto& f : Faults("inventory bubble " + std::to_string(k) + " " + at)) faults.push_back(f);
            inv.HideTuto(k);
            g.Frames(1);
        }
        inv.OpenSkills();
        g.Frames(3);
        for (auto& f : Faults("skills page " + at)) faults.push_back(f);
        inv.Close();
        g.Frames(12);
        Panel* pause = PanelManager::Find(PanelRole::Pause);
        ASSERT_TRUE(pause);
        pause->Open();
        g.Frames(3);
        for (auto& f : Faults("pause " + at)) faults.push_back(f);
        pause->Close();
        g.Frames(12);
        // The blacksmith's shop with its first article shown beside what the hero wears.
        g.TapWorld(g.Stage().townsfolk.Blacksmith->Position());
        Shop& shop = *PanelManager::FindAs<Shop>(PanelRole::Shop);
        for (int k = 0; k < 120 && !shop.IsOpen(); ++k) g.Frames(1);
        g.Frames(10);
        ASSERT_TRUE(shop.IsOpen()) << at;
        for (auto& f : Faults("shop " + at)) faults.push_back(f);
        const Rect cell = shop.StockCell(0)->box.OnScreen();
        g.TapScreen({cell.x + cell.width / 2, cell.y + cell.height / 2});
        g.Frames(11);
        g.TapScreen({cell.x + cell.width / 2, cell.y + cell.height / 2});  // past the one-time bubble
        g.Frames(11);
        for (auto& f : Faults("shop article " + at)) faults.push_back(f);
        shop.Close();
        g.Frames(12);
        EXPECT_TRUE(faults.empty()) << Joined(faults);
    }
}

// Each of the HUD's bubbles shown alone, its texts checked, and each broken only where its text breaks
// it: a line the bubble had to wrap again reads as a ragged block.
std::vector<std::string> HudBubbleFaults(GameRun& g, const std::string& where) {
    GameUI& hud = *PanelManager::FindAs<GameUI>(PanelRole::Hud);
    std::vector<std::string> faults;
    for (int k = 0; k < GameUI::kTutorials; ++k) {
        hud.SetTutoState(std::vector<bool>(GameUI::kTutorials, false));
        hud.ShowTuto(k);
        g.Frames(2);
        const std::string at = "bubble " + std::to_string(k) + " " + where;
        if (const char* dir = std::getenv("STONECRAWL_SHOTS")) {  // to look at them
            std::string name = "bubble-" + std::to_string(k) + "-" + where + ".png";
            std::replace(name.begin(), name.end(), ' ', '-');
            g.Platform()->SaveScreenshot(std::string(dir) + "/" + name);
        }
        for (auto& f : Faults(at)) faults.push_back(f);
        for (Renderer* r : World::Current().Renderers()) {
            auto* t = dynamic_cast<TextBox*>(r);
            if (!t || t->text != hud.Tutorial(static_cast<size_t>(k))->body ||
                !r->gameObject->ActiveInHierarchy())
                continue;
            const size_t breaks = static_cast<size_t>(std::count(t->text.begin(), t->text.end(), '\n'));
            if (t->Lines().size() != breaks + 1) {
                faults.push_back(at + ": \"" + t->text + "\" wraps again");
                for (auto& l : t->Lines()) faults.push_back("  [" + l + "]");
            }
        }
        hud.HideTuto(k);
        g.Frames(1);
    }
    return faults;
}

// The HUD's bubbles as a player who taps reads them, on the widest and the narrowest screen.
TEST_P(TextFits, TheHudsBubblesNamingTaps) {
    const std::string language = GetParam();
    std::vector<std::string> faults;
    for (int width : {960, 1600}) {
        GameRun g("Wizard", 1, 6, 1, width);
        PanelManager::ChangeLanguage(language);
        g.Frames(2);
        ASSERT_FALSE(GameUI::PadTexts());
        for (auto& f : HudBubbleFaults(g, language + " " + std::to_string(width))) faults.push_back(f);
    }
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// The same bubbles and the pick-up hint as a gamepad player reads them.
TEST_P(TextFits, TheHudsBubblesNamingThePadsButtons) {
    const std::string language = GetParam();
    GameRun g("Wizard", 1, 6);
    PanelManager::ChangeLanguage(language);
    g.Platform()->AddScriptLine(std::to_string(Time::FrameCount()) + " pad attach");
    g.Frames(2);
    ASSERT_TRUE(GameUI::PadTexts());
    std::vector<std::string> faults = HudBubbleFaults(g, language);
    g.Cast().DropObject(g.Hero().gameObject->Position(), 0);  // the first drop brings the hint
    g.Frames(1);
    for (auto& f : Faults("pick-up hint " + language)) faults.push_back(f);
    // The inventory's three bubbles, the second naming the pad's A.
    Inventory& inv = *RunningStage::Bag();
    inv.OpenInventory();
    g.Frames(3);
    std::string selectByPad = GlobalVars::SetText(418);
    std::replace(selectByPad.begin(), selectByPad.end(), '\n', ' ');
    bool named = false;
    for (int k = 0; k < 3; ++k) {
        inv.ShowTuto(k);
        g.Frames(2);
        for (auto& f : Faults("inventory bubble " + std::to_string(k) + " " + language)) faults.push_back(f);
        for (Renderer* r : World::Current().Renderers())
            if (auto* t = dynamic_cast<TextBox*>(r);
                t && r->gameObject->ActiveInHierarchy() && t->text == selectByPad)
                named = true;
        inv.HideTuto(k);
        g.Frames(1);
    }
    EXPECT_TRUE(named);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFits, ::testing::Values("fr", "en", "ru"));
}  // namespace
