// Reading a visited stage back from its file. Anything wrong with the file abandons the load and the
// stage is built anew, so a damaged save costs a stage layout, never the game.
#include <exception>
#include <string>

#include "core/GlobalVars.h"
#include "core/SlotSettings.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "world/BuildingManager.h"
#include "world/StageDatas.h"
#include "world/StageGrid.h"
#include "world/StageKind.h"
#include "world/StageManager.h"

namespace {
// Far beyond the largest layout; a file claiming more is damaged.
constexpr int kMaxCells = 512;

bool SameShape(const Nrbf::IntMatrix& m, int rows, int cols) {
    return m.Rows() == rows && m.Cols() == cols;
}

std::string Check(const StageDatas& d) {
    if (d.SizeI < 0 || d.SizeJ < 0 || d.SizeI > kMaxCells || d.SizeJ > kMaxCells)
        return "matrix size out of range";
    if (!SameShape(d.Map, d.SizeI, d.SizeJ)) return "Map does not match SizeI x SizeJ";
    if (d.MMAlpha && !SameShape(*d.MMAlpha, d.SizeI, d.SizeJ)) return "MMAlpha does not match SizeI x SizeJ";
    if (d.Type < 0 || d.Type >= StageManager::kLevels) return "unknown stage type";
    return {};
}
}  // namespace

void StageManager::Load() {
    const int slot = GlobalVars::Slot;
    const int stage = GlobalVars::CurrentStage;
    // The slot's six counters into GlobalVars, and the two tutorial flags.
    const SlotTutos tutos = SlotSettings::ReadSlotKeys();
    SetShopTutoDone(tutos.TutoShop);
    TutoOK = tutos.TutoPickUp;

    ResetLists();
    Boss = StageKind::IsBossStage(stage);
    Log::Write("Load Stage: " + std::to_string(stage));

    const std::string file = StageFileName(slot, stage);
    if (!Files::Exists(file)) {
        InitStage();
    } else if (!LoadFromFile(file)) {
        // What the abandoned load created goes before the stage is built anew.
        DeleteStage();
        ResetLists();
        InitStage();
    }
    Log::Write("Stage: " + std::to_string(stage) + " Loaded");
}

bool StageManager::LoadFromFile(const std::string& file) {
    std::string error;
    try {
        auto bytes = Files::Read(file);
        if (!bytes) {
            error = "cannot read the file";
        } else if (auto data = StageDatas::Read(*bytes, &error)) {
            error = Check(*data);
            if (error.empty()) {
                const StageDatas& d = *data;
                StartPos = {d.StartPosX, d.StartPosY};
                EndPos = {d.EndPosX, d.EndPosY};
                Type = d.Type;
                GrilleNb = d.GrilleNb;
                SizeI = d.SizeI;
                SizeJ = d.SizeJ;
                Map = d.Map;
                MMAlpha = Nrbf::IntMatrix(SizeI, SizeJ, 0);
                MiniMap = std::make_shared<Image>(3 * SizeJ, 3 * SizeI);

                for (const ElementDatas& e : d.Elements) {
                    const std::string path = e.Path.value_or("");
                    StageGrid::Cell c = StageGrid::CellOf({e.PosX, e.PosY, 0});
                    if (path == "Decors/Textures/Columns" || path == "Decors/Textures/Roads")
                        AddMiniMap(c.i, c.j, 2);
                    else if (path == "Decors/Textures/Sol")
                        AddMiniMap(c.i, c.j, 1);

                    std::shared_ptr<SpriteAsset> sprite;
                    if (path == "Decors/Textures/Sol")
                        sprite = Img(imgFloors, e.EltNb);
                    else if (path == "Decors/Textures/Columns")
                        sprite = Img(imgColumns, e.EltNb);
                    else if (path == "Decors/Textures/Roads")
                        sprite = Img(imgRoads, e.EltNb);
                    else if (path.find("Decors/Textures/Mur") != std::string::npos)
                        sprite = Img(imgWalls, e.EltNb);
                    else if (path.find("Decors/Textures/Coin") != std::string::npos)
                        sprite = Img(imgCorners, e.EltNb);
                    else if (path.find("Decors/Textures/Buildings") != std::string::npos)
                        sprite = Img(imgBuildings, e.EltNb);
                    // The layer name is only looked up: an unknown one draws at the back and is logged.
                    const std::string layer = e.Layer.value_or("Default");
                    GameObject* obj = AddPiece(path + ";" + std::to_string(e.EltNb), std::move(sprite),
                                               layer.c_str(), e.Order, {e.PosX, e.PosY, 0});
                    if (path == "Decors/Textures/Buildings") {
                        obj->AddComponent<BuildingManager>()->Init(*this, c.i, c.j);
                        ColumnList.emplace_back(obj);
                    } else if (path == "Decors/Textures/Columns") {
                        ColumnList.emplace_back(obj);
                    } else {
                        Elements.emplace_back(obj);
                    }
                }

                if (GlobalVars::CurrentStage % 5 == 0 && GlobalVars::CurrentStage < GlobalVars::MaxStage)
                    InitEnnemies();  // a camp behind the hero fills up with fresh enemies
                else
                    LoadEnemies(d);
                LoadChests(d);
                SetGuiTutos(d.GUITutos);
                SetInventoryTutos(d.INVTutos);
                InitDecors();
                if (d.MMAlpha) {
                    MMAlpha = *d.MMAlpha;
                    RedrawMiniMap();
                }
                ShowMiniMap();
                return true;
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    Log::Write("Load Stage: " + file + " unreadable, building the stage anew: " + error);
    return false;
}
