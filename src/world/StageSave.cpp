// The save sequence: options and slot counters to the settings store, the statistics, the current
// stage's file, then the hero's, inventory and quest files, and the store flushed last.
#include <charconv>
#include <string>

#include "core/GlobalVars.h"
#include "core/SaveFiles.h"
#include "core/SlotSettings.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/SpriteRenderer.h"
#include "world/StageDatas.h"
#include "world/StageManager.h"

namespace {
ElementDatas PieceDatas(const GameObject& obj) {
    ElementDatas e;
    // "Decors/Textures/MurHG;17": the folder the picture came from, then its index.
    const std::string& name = obj.name;
    size_t semi = name.find(';');
    e.Path = name.substr(0, semi);
    if (semi != std::string::npos) {
        const char* first = name.data() + semi + 1;
        std::from_chars(first, name.data() + name.size(), e.EltNb);
    }
    e.PosX = obj.localPosition.x;
    e.PosY = obj.localPosition.y;
    if (auto* r = obj.GetComponent<SpriteRenderer>()) {
        e.Layer = r->sortingLayer;
        e.Order = r->sortingOrder;
    } else {
        e.Layer = "Default";
    }
    return e;
}

// The eight cells around a ruins entrance, relative to the entrance cell.
constexpr int kRuinCells[8][2] = {{0, -1}, {1, -1}, {2, -1}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
}  // namespace

std::string StageManager::StageFileName(int slot, int stage) {
    return SaveFiles::Stage(slot, stage);
}

int StageManager::GetSavedInt(std::string_view KeyName) {
    return Settings::GetInt(KeyName, 0);
}

StageDatas StageManager::BuildStageDatas() const {
    StageDatas d;
    for (const auto* list : {&Elements, &ColumnList})
        for (const Ref<GameObject>& obj : *list)
            if (obj) d.Elements.push_back(PieceDatas(*obj));
    SavePopulation(d);
    d.StartPosX = StartPos.x;
    d.StartPosY = StartPos.y;
    d.EndPosX = EndPos.x;
    d.EndPosY = EndPos.y;
    d.Type = Type;
    d.GrilleNb = GrilleNb;
    d.SizeI = SizeI;
    d.SizeJ = SizeJ;
    d.Map = Map;
    // The ruins re-block their cells whenever they are placed again; a file that kept them blocked
    // would wall the cells in for good once the quest is over.
    if (QuestTypeValue() == 1 && QuestEntry) {
        Vec2 q = QuestPosition();
        int x = static_cast<int>(q.x), y = static_cast<int>(q.y);
        for (const auto& c : kRuinCells)
            if (d.Map.Contains(x + c[0], y + c[1])) d.Map(x + c[0], y + c[1]) = 1;
    }
    d.GUITutos = GuiTutos();
    d.INVTutos = InventoryTutos();
    d.MMAlpha = MMAlpha;
    return d;
}

void StageManager::Save() {
    Log::Write("Save Stage: " + std::to_string(GlobalVars::CurrentStage) +
               " - type: " + std::to_string(Type));
    // The options, "Stats.dat" and the slot's keys, in that order.
    SlotSettings::SaveBeforeStage({ShopTutoDone(), TutoOK});

    // Before the first build there is no stage to write (a quit during the scene's first frame).
    if (boardHolder && SizeI > 0 && SizeJ > 0) {
        const std::string file = StageFileName(GlobalVars::Slot, GlobalVars::CurrentStage);
        if (!Files::WriteAtomic(file, BuildStageDatas().Write()))
            Log::Write("Save Stage: cannot write " + file);
    }
    InventorySave();
    HeroSave();
    QuestSave();
    SlotSettings::Flush();
}
