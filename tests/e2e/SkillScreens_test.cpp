// The skill screens as drawn: every class with an aura on and a spell in flight, and the skills
// page on each tab in French, English and Russian. Each picture must differ from the one before
// it; with STONECRAWL_SHOTS=DIR set they are also written there for review.
#include <gtest/gtest.h>

#include <cstdlib>

#include "SkillRun.h"
#include "actors/Arrow.h"
#include "actors/Lightning.h"
#include "platform/Image.h"
#include "ui/IconCell.h"
#include "ui/PanelManager.h"
#include "ui/TextBox.h"

namespace {
std::vector<Color> Pixels(SkillRun& r) {
    auto img = r.Platform()->Capture();
    std::vector<Color> px;
    for (int y = 0; y < img->Height(); y += 4)
        for (int x = 0; x < img->Width(); x += 4) px.push_back(img->GetPixel(x, y));
    return px;
}
bool Differ(const std::vector<Color>& a, const std::vector<Color>& b) {
    if (a.size() != b.size()) return true;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 0.05f) ++n;
    return n > 50;
}
void Shot(SkillRun& r, const std::string& name) {
    if (const char* dir = std::getenv("STONECRAWL_SHOTS"))
        r.Platform()->SaveScreenshot(std::string(dir) + "/" + name);
}
}  // namespace

TEST(SkillScreens, EachClassWithItsAuraAndASpellInFlight) {
    struct Case {
        const char* classe;
        int aura;          // the skill that switches it on
        int spell;         // the skill used, then the hero shown mid-cast
        bool needsTarget;  // an attack mode or arrow kind: the hero attacks the enemy
    };
    const Case cases[] = {
        {"Warrior", 3, 2, false}, {"Wizard", 2, 4, false}, {"Archer", 7, 4, true}, {"Necro", 6, 1, true}};
    for (const Case& c : cases) {
        SkillRun r(c.classe, 12);
        PlayerManager& h = r.Hero();
        h.progress.Spells = {1, 1, 1, 1, 1, 1, 1, 1};
        EnemyManager* e = r.EnemyAt(r.OpenPoint(1.3f));
        ASSERT_TRUE(e) << c.classe;
        if (std::string(c.classe) == "Necro") {
            h.Activate(0);
            h.Activate(4);
        }
        r.Frames(12);
        const auto before = Pixels(r);
        h.Activate(c.aura);
        ASSERT_TRUE(h.effects.Aura) << c.classe;
        h.Activate(c.spell);
        if (c.needsTarget) h.Cible = e;
        // Until something flies, and a little way.
        ASSERT_TRUE(r.RunUntil([&] {
            return r.CountOnBoard<MagicBall>() + r.CountOnBoard<Lightning>() + r.CountOnBoard<Arrow>() > 0;
        })) << c.classe;
        r.Frames(4);
        EXPECT_TRUE(Differ(before, Pixels(r))) << c.classe;
        Shot(r, std::string("spell-") + c.classe + ".png");
    }
}

TEST(SkillScreens, TheSkillsPageOnEveryTabInThreeLanguages) {
    SkillRun r("Necro", 12);
    r.Hero().progress.Spells = {2, 1, 5, 1, 1, 0, 0, 0};
    r.Hero().progress.MagicPoints = 3;
    r.page->Open();
    r.Frames(1);
    std::vector<Color> last;
    for (const char* lang : {"fr", "en", "ru"}) {
        PanelManager::ChangeLanguage(lang);
        for (int tab = 1; tab <= 4; ++tab) {
            r.page->ShowTab(tab);
            r.Frames(1);
            EXPECT_FALSE(r.page->Slots[0].Titre->text.empty());
            const auto now = Pixels(r);
            EXPECT_TRUE(last.empty() || Differ(last, now)) << lang << " tab " << tab;
            last = now;
            Shot(r, std::string("skills-") + lang + "-" + std::to_string(tab) + ".png");
        }
    }
}

// The two slots are shared by the four tabs: a locked tab seen before must not leave the first
// tab's skills faint, neither after a language change nor after the page is opened again.
TEST(SkillScreens, TheFirstTabIsBrightAfterALockedTab) {
    SkillRun r("Warrior", 1);
    r.Hero().progress.Spells = {1, 1, 0, 0, 0, 0, 0, 0};
    r.page->Open();
    r.Frames(1);
    auto bright = [&] {
        return r.page->Slots[0].Icon->iconColor.a == 1.f && r.page->Slots[1].Icon->iconColor.a == 1.f;
    };
    ASSERT_TRUE(bright());
    r.page->ShowTab(2);  // level 4 needed: dimmed
    r.Frames(1);
    ASSERT_LT(r.page->Slots[0].Icon->iconColor.a, 1.f);
    r.page->ShowTab(1);
    r.Frames(1);
    EXPECT_TRUE(bright());
    r.page->ShowTab(3);
    PanelManager::ChangeLanguage("fr");
    r.page->Close();
    r.page->Open();  // on the first tab
    r.Frames(1);
    EXPECT_EQ(r.page->SkillTab, 1);
    EXPECT_TRUE(bright());
    PanelManager::ChangeLanguage("en");
}
