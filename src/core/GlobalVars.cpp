#include "core/GlobalVars.h"

#include <algorithm>
#include <limits>

#include "core/Texts.h"

namespace {

// Counters stop at the largest int rather than wrapping round to negative totals.
void Add(int& counter, int amount) {
    if (amount <= 0) return;
    counter = counter > std::numeric_limits<int>::max() - amount ? std::numeric_limits<int>::max()
                                                                 : counter + amount;
}

}  // namespace

void GlobalVars::Reset() {
    Language = "en";
    Pause = 0;
    CurrentStage = 0;
    MaxStage = 0;
    Classe = HeroClass::Archer;
    Load = false;
    Slot = 0;
    Effects = true;
    Music = true;
    Privacy = false;
    Achiev1 = Achiev2 = Achiev3 = Achiev4 = Achiev5 = Achiev6 = Achiev7 = Achiev8 = false;
    ResetSlotCounters();
    TotalKilled = 0;
    TotalBoss = 0;
    TotalDead = 0;
    TotalObjects = 0;
    TotalChests = 0;
    TotalGold = 0;
    ExpMax = 0;
    SpriteLvlMax = 0;
}

void GlobalVars::ResetSlotCounters() {
    MaxStage = 0;
    CurrentStage = 0;
    Killed = 0;
    Boss = 0;
    Dead = 0;
    Objects = 0;
    Chests = 0;
    Experience = 0;
}

void GlobalVars::OpenPanel() {
    Pause = PanelOpen;
}

void GlobalVars::ClosePanel() {
    // A stray close with no panel open must not leave a negative count behind.
    if (Pause > 0) --Pause;
}

bool GlobalVars::CountDownPause() {
    if (Pause >= PanelOpen) return false;
    if (Pause > 0) --Pause;
    return true;
}

void GlobalVars::CountEnemyDeath(bool stageBoss) {
    Add(Killed, 1);
    Add(TotalKilled, 1);
    if (stageBoss) {
        Add(Boss, 1);
        TotalBoss = std::max(TotalBoss, Boss);
    }
}

void GlobalVars::CountHeroDeath() {
    Add(Dead, 1);
    Add(TotalDead, 1);
}

void GlobalVars::CountPickUp() {
    Add(Objects, 1);
    Add(TotalObjects, 1);
}

void GlobalVars::CountChestOpened() {
    Add(Chests, 1);
    Add(TotalChests, 1);
}

void GlobalVars::CountGold(int amount) {
    Add(TotalGold, amount);
}

void GlobalVars::CountExperience(int heroExperience, std::optional<int> newLevel) {
    Experience = heroExperience;
    ExpMax = std::max(ExpMax, heroExperience);
    if (newLevel) SpriteLvlMax = std::max(SpriteLvlMax, *newLevel);
}

std::string GlobalVars::SetText(int Id, std::string_view Var1, std::string_view Var2, std::string_view Var3) {
    return Texts::Format(Id, Language, Var1, Var2, Var3);
}

std::string GlobalVars::SetObjectType(std::string_view Type) {
    return std::string(Texts::ObjectType(Type, Language));
}
