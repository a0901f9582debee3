// The painted layout of a new stage: which pictures, where the entry, exit and guarded chests lie,
// and the walkability matrix read from the pictures.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "world/Board.h"
#include "world/LayoutSampler.h"
#include "world/StageGrid.h"
#include "world/StageKind.h"
#include "world/StagePatterns.h"

namespace {
Rng& ShuffleRng() {
    static Rng rng(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return rng;
}

// Sizes are measured in world units; a cell is 0.2 of them on the layout pictures.
constexpr float kCellWorld = 0.2f;
// Measuring a picture and dividing by 0.2 in floating point can land just below the whole number of
// cells (7.2 / 0.2 = 35.99998); truncating that would drop the last row of cells. A picture's size
// is a whole number of pixels, so anything this close to the next cell is that cell.
constexpr float kMeasureSlack = 1e-3f;
}  // namespace

void Board::SeedShuffle(uint64_t seed) {
    ShuffleRng().Seed(seed);
}
int Board::ShuffleNext(int n) {
    return ShuffleRng().Next(n);
}

void Board::ChooseSpecialCells(int s) {
    Boss = false;
    Type = StageKind::TypeOf(s);
    Boss = StageKind::IsBossStage(s);
    GrilleNb = Random::Range(0, StagePatterns::Count);
    std::vector<int> p = {0, 1, 2, 3};
    Shuffle(p);
    auto picked = StagePatterns::Choose(Type, Boss, GrilleNb, {p[0], p[1], p[2], p[3]});
    cells.StartPos = picked.start;
    cells.EndPos = picked.end;
    cells.Chest1 = picked.chest1;
    cells.Chest2 = picked.chest2;
    cells.QuestBossPos = picked.questBoss;
}

void Board::InitMatrix(int grilleNb) {
    RemoveGrids();
    LayoutPictures.clear();
    auto place = [this](const std::string& path, Vec3 at) {
        GameObject* obj = World::Current().Create(path, Owner);
        obj->localPosition = at;
        auto* r = obj->AddComponent<SpriteRenderer>();
        r->sprite = Resources::LoadSprite(path);
        // Read, never shown: the pictures are gone before the frame is drawn.
        r->enabled = false;
        Grids.emplace_back(obj);
        LayoutPictures.push_back(path);
    };
    if (Boss && !StageKind::IsQuestType(Type)) {
        place(std::string(StagePatterns::BossLayout), {});
    } else if (StageKind::IsCampType(Type)) {
        place(StagePatterns::CampLayout(Type - GlobalVars::NbStage), {});
    } else {
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                int variant = Random::Range(1, StagePatterns::PieceVariants + 1);
                std::string name(StagePatterns::PieceName(grilleNb, 3 * x + y));
                place(StagePatterns::PieceResource(name, variant),
                      {StagePatterns::PieceSize * static_cast<float>(x),
                       StagePatterns::PieceSize * static_cast<float>(y), 0});
            }
    }
}

std::vector<SpriteRenderer*> Board::GridRenderers() const {
    std::vector<SpriteRenderer*> out;
    for (const Ref<GameObject>& g : Grids)
        if (g)
            if (auto* r = g->GetComponent<SpriteRenderer>()) out.push_back(r);
    return out;
}

void Board::MeasureMatrix() {
    // Only the placed pictures count: anything else under the manager (a backdrop left over) would
    // change the stage's size.
    Vec3 size = GetSize(GridRenderers());
    // No picture at all gives a negative size: an empty stage rather than a negative matrix.
    SizeI = std::max(0, static_cast<int>(std::floor(size.x / kCellWorld + kMeasureSlack)));
    SizeJ = std::max(0, static_cast<int>(std::floor(size.y / kCellWorld + kMeasureSlack)));
}

void Board::RemoveGrids() {
    for (Ref<GameObject>& g : Grids)
        if (g) World::Current().DestroyImmediate(g.get());
    Grids = {};
}

Vec3 Board::GetSize(const std::vector<SpriteRenderer*>& Renders) {
    float minX = 1000, minY = 1000, maxX = -1000, maxY = -1000;
    for (SpriteRenderer* r : Renders) {
        Bounds b;
        if (!r || !r->GetBounds(b)) continue;
        minX = std::min(minX, b.Min().x);
        minY = std::min(minY, b.Min().y);
        maxX = std::max(maxX, b.Max().x);
        maxY = std::max(maxY, b.Max().y);
    }
    return {maxX - minX, maxY - minY, 0};
}

Color Board::GetColor(const std::vector<SpriteRenderer*>& Renders, int posI, int posJ) {
    return LayoutSampler(Renders).GetColor(posI, posJ);
}

int Board::GetMapValue(int i, int j) const {
    if (i < 0 || j < 0 || i >= SizeI || j >= SizeJ || !Map.Contains(i, j)) return 0;
    return Map(i, j);
}

int Board::GetMapValue(Vec3 Pos) const {
    const Vec3 board = boardHolder ? boardHolder->Position() : Vec3{};
    const StageGrid::Cell c = StageGrid::CellOf(Pos - board);
    return GetMapValue(c.i, c.j);
}

void Board::SetMapValue(int i, int j, int val) {
    if (i < 0 || j < 0 || i >= SizeI || j >= SizeJ || !Map.Contains(i, j)) return;
    Map(i, j) = val;
}
