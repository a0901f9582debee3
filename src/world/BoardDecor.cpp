// The decor that is not part of the layout: the entry and exit, the camp's actors and portals, the
// backdrop. Built stages and loaded ones both end here, since none of it is kept in the stage file.
#include <string>

#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "world/Board.h"
#include "world/SellerManager.h"
#include "world/SoldatManager.h"
#include "world/StageGrid.h"
#include "world/StageKind.h"

void Board::PlaceEntryDecor(int maxStage) {
    const Vec2 s = cells.StartPos;
    if (!StageKind::IsCampType(Type)) {
        landmarks.Stair = Resources::Instantiate("Decors/Start", boardHolder, StageGrid::CellPoint(s.x, s.y));
        return;
    }
    landmarks.Stair = Resources::Instantiate("Decors/Camp", boardHolder, StageGrid::CellPoint(s.x, s.y));
    townsfolk.Blacksmith =
        Resources::Instantiate("Decors/Blacksmith", boardHolder, StageGrid::CellPoint(s.x + 2, s.y + 2.5f));
    townsfolk.Healer =
        Resources::Instantiate("Decors/Healer", boardHolder, StageGrid::CellPoint(s.x + 1.5f, s.y));
    townsfolk.Soldat =
        Resources::Instantiate("Decors/Soldat", boardHolder, StageGrid::CellPoint(s.x - 0.3f, s.y + 0.85f));
    for (GameObject* actor : {townsfolk.Blacksmith.get(), townsfolk.Healer.get(), townsfolk.Soldat.get()})
        HandDirector(actor);
    townsfolk.QuestBall = townsfolk.Soldat ? townsfolk.Soldat->Find("QuestBall") : nullptr;
    // The level choice opens once the hero has gone past the first stages of the cycle.
    if (maxStage % 20 > 1)
        landmarks.RedPortal = Resources::Instantiate("Effect/RedPortal", boardHolder,
                                                     StageGrid::CellPoint(s.x + 3, s.y + 3.5f));
}

void Board::HandDirector(GameObject* obj) const {
    if (!obj) return;
    if (auto* seller = obj->GetComponent<SellerManager>()) seller->SetDirector(director_);
    if (auto* soldier = obj->GetComponent<SoldatManager>()) soldier->SetDirector(director_);
}

bool Board::PlaceExitDecor() {
    if (StageKind::IsQuestType(Type) || Boss) return false;
    AddMiniMap(static_cast<int>(cells.EndPos.x), static_cast<int>(cells.EndPos.y), 4);
    ExitFootprint();
    const bool camp = StageKind::IsCampType(Type);
    std::string exit = camp ? std::string(StageKind::CampExit(Type - GlobalVars::NbStage)) : "Decors/End";
    landmarks.EndStage =
        Resources::Instantiate(exit, boardHolder, StageGrid::CellPoint(cells.EndPos.x, cells.EndPos.y));
    return true;
}

void Board::PlaceBackdrop() {
    SetPlayerPos(cells.StartPos);
    if (!StageKind::IsCampType(Type)) landmarks.Background = Resources::Instantiate("Decors/Fond", Owner, {});
}

void Board::ExitFootprint() {
    const int I = static_cast<int>(cells.EndPos.x), J = static_cast<int>(cells.EndPos.y);
    const int N = GlobalVars::NbStage;
    if (Type == N || Type == N + 2) {
        // Pyramid and cave: three cells deep, three wide, entered at the exit cell itself.
        for (int i = I; i <= I + 2; ++i)
            for (int j = J - 1; j <= J + 1; ++j)
                if (i != I || j != J) SetMapValue(i, j, 0);
    } else if (Type == N + 1) {
        // Mausoleum: two walls along the approach and its back.
        for (int i = I - 2; i <= I + 2; ++i) {
            SetMapValue(i, J - 1, 0);
            SetMapValue(i, J + 1, 0);
        }
        SetMapValue(I + 1, J, 0);
        SetMapValue(I + 2, J, 0);
    } else if (Type == N + 3) {
        SetMapValue(I + 2, J - 3, 0);
        for (int i = I + 1; i <= I + 2; ++i)
            for (int j = J - 2; j <= J + 1; ++j) SetMapValue(i, j, 0);
    }
}
