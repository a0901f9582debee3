// A stage number and a seed give one stage: its pattern, special cells, matrix and every decor piece
// (its picture folder without "Decors/Textures/", picture number, position, layer and order), as
// recorded in the fixture. Any change to the
// layout rules, the order of the random draws or the layout pictures shows up here.
//
// The build reads only the layout pictures (no templates, so enemies and chests are drawn for but not
// created) and stand-in decor pictures, so the fixture does not depend on the art. After a deliberate
// change, write the fixture again and review its diff:
//   STONECRAWL_UPDATE_GOLDEN=1 ./tests_world --gtest_filter='StageGolden.*'
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "StageTestSupport.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "support/IndexedFolders.h"
#include "support/ReadAll.h"

namespace {
using stagetest::DirectorFixture;

std::string Fixed(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

std::string Describe(const Board& s) {
    std::ostringstream out;
    out << "Type " << s.GetLvlType() << " Boss " << s.IsBoss() << " GrilleNb " << s.GetGrilleNb() << "\n";
    out << "Start " << s.cells.StartPos.x << " " << s.cells.StartPos.y << " End " << s.cells.EndPos.x << " "
        << s.cells.EndPos.y << " Chest1 " << s.cells.Chest1.x << " " << s.cells.Chest1.y << " Chest2 "
        << s.cells.Chest2.x << " " << s.cells.Chest2.y << "\n";
    for (const std::string& p : s.GetLayoutPictures()) out << "Picture " << p << "\n";
    out << "Map " << s.SizeI << " x " << s.SizeJ << " (row i, column j)\n";
    for (int i = 0; i < s.SizeI; ++i) {
        for (int j = 0; j < s.SizeJ; ++j) out << s.Map(i, j);
        out << "\n";
    }
    for (const auto* list : {&s.Elements, &s.ColumnList})
        for (const Ref<GameObject>& o : *list) {
            auto* r = o->GetComponent<SpriteRenderer>();
            std::string name = o->name;
            if (name.rfind("Decors/Textures/", 0) == 0) name.erase(0, 16);
            out << name << " " << Fixed(o->localPosition.x) << " " << Fixed(o->localPosition.y) << " "
                << r->sortingLayer << " " << r->sortingOrder << "\n";
        }
    return out.str();
}

void CheckGolden(int stageNumber, uint64_t seed, const std::string& fixture) {
    DirectorFixture f(seed);
    UseFolders({BuiltInRoot("generated")});
    Board::SeedShuffle(seed);
    f.Build(stageNumber);
    const std::string got = Describe(*f.stage->board);
    const std::string path = std::string(STONECRAWL_SOURCE_DIR) + "/tests/game/fixtures/" + fixture;
    if (std::getenv("STONECRAWL_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << got;
        GTEST_SKIP() << "wrote " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing fixture " << path;
    const std::string want = ReadAll(in);
    if (got == want) return;
    std::istringstream a(want), b(got);
    std::string la, lb;
    int line = 1;
    while (std::getline(a, la) && std::getline(b, lb) && la == lb) ++line;
    FAIL() << fixture << " differs from line " << line << ":\n  expected: " << la << "\n  built:    " << lb;
}

TEST(StageGolden, TundraDungeonStage) {
    CheckGolden(12, 11, "Stage12_seed11.txt");
}

}  // namespace
