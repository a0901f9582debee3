#include "ui/SkillMenu.h"

#include <string>

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "items/SkillTree.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "ui/Button.h"
#include "ui/IconCell.h"
#include "ui/TextBox.h"
#include "ui/UiImage.h"

SkillMenu::SkillMenu() {
    role = Role;
    priority = PanelPriority::Inventory;
}

void SkillMenu::Awake() {
    Panel::Awake();
    Build();
    UpdateTexts();
}

void SkillMenu::OnOpen() {
    ShowTab(1);
}

void SkillMenu::UpdateTexts() {
    if (TitleLbl) TitleLbl->text = GlobalVars::SetText(79);
    for (size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]) Tabs[i]->label = GlobalVars::SetText(82, std::to_string(i + 1));
    if (CloseBtn) CloseBtn->label = GlobalVars::SetText(84);
    setDescCapa(2 * SkillTab - 1);
    setDescCapa(2 * SkillTab);
    UpdateButtons();
}

void SkillMenu::ShowTab(int k) {
    if (k < 1 || k > 4) return;
    SkillTab = k;
    if (TabUp && Tabs[static_cast<size_t>(k - 1)])
        TabUp->box.offset = Tabs[static_cast<size_t>(k - 1)]->box.offset;
    setDescCapa(2 * k - 1);
    setDescCapa(2 * k);
    UpdateButtons();
}

void SkillMenu::setDescCapa(int num) {
    if (num < 1 || num > SkillTree::Skills) return;
    // Only the skills of the tab shown have a slot.
    if ((num + 1) / 2 != SkillTab) return;
    PlayerManager* hero = Hero();
    const HeroClass classe = hero ? hero->Classe : GlobalVars::Classe;
    const int index = num - 1;
    const int L = hero ? hero->GetSpells()[static_cast<size_t>(index)] : 0;
    const int I8 = hero ? hero->stats.Intelligence / 8 : 0;
    const SkillTree::Slot t = SkillTree::Describe(classe, index, L, I8, hero ? hero->stats.Level : 1);
    SkillSlot& s = Slots[static_cast<size_t>((num - 1) % 2)];
    if (!s.Titre) return;
    s.Titre->text = t.title;
    s.Level->text = t.level;
    s.Desc->text = t.desc;
    s.Next->text = t.next;
    s.Req->text = t.req;
    s.Icon->SetIcon(Resources::LoadSprite("Art/Skills/" + std::string(HeroClassName(classe)) + "/Skills_" +
                                          std::to_string(index)));
    // Every tab shares the two slots: the colour is set for each skill shown (the first tab's are
    // never dimmed), or a locked skill of another tab leaves its faintness on Fire Sword and Charge.
    s.Icon->iconColor = {1, 1, 1, t.dimmed ? 0.2f : 1.f};
}

void SkillMenu::UpdateButtons() {
    PlayerManager* hero = Hero();
    const int points = hero ? hero->progress.MagicPoints : 0;
    const int level = hero ? hero->stats.Level : 1;
    const bool open = points >= 1 && level >= 4 * SkillTab - 4;
    for (int k = 0; k < 2; ++k) {
        const int index = 2 * SkillTab - 2 + k;
        const int L = hero ? hero->GetSpells()[static_cast<size_t>(index)] : 0;
        const HeroClass classe = hero ? hero->Classe : GlobalVars::Classe;
        if (Button* b = Slots[static_cast<size_t>(k)].PlusBtn)
            b->gameObject->SetActive(open && SkillTree::CanRaise(classe, index, level, points, L));
    }
    if (LeftMagic) LeftMagic->gameObject->SetActive(open);
    if (LeftMagicTxt) LeftMagicTxt->text = GlobalVars::SetText(83, std::to_string(points));
}

void SkillMenu::Plus(int slot) {
    PlayerManager* hero = Hero();
    if (!hero || slot < 0 || slot > 1) return;
    const int index = 2 * SkillTab - 2 + slot;
    if (!SkillTree::CanRaise(hero->Classe, index, hero->stats.Level, hero->progress.MagicPoints,
                             hero->GetSpells()[static_cast<size_t>(index)]))
        return;
    hero->AddSpellPoint(index);
    setDescCapa(index + 1);
    UpdateButtons();
}
