#include "world/ChestManager.h"

#include "core/RecordFields.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "world/Board.h"
#include "world/ChestDatas.h"

void ChestManager::Init(int ChestType, int Direction) {
    Dir = Direction;
    Size = ChestType != 0 ? "Big" : "Small";
    // The facing doubles as the x scale, so -1 mirrors the picture. A 0 would flatten it to
    // nothing, which is why Load turns a stored 0 into 1.
    gameObject->localScale = {static_cast<float>(Dir), 1, 1};
}

Rect ChestManager::GetBounds() const {
    // Without a sprite the result is an empty rectangle at the chest's position.
    Bounds b{gameObject->Position(), {}};
    if (auto* r = gameObject->GetComponent<SpriteRenderer>(); r && r->sprite) b = r->WorldBounds();
    const Vec3 lo = b.Min(), size = b.Size();
    return {lo.x, lo.y, size.x, size.y};
}

void ChestManager::Action() {
    OpenChest();
    if (board_ && board_->chestContent) board_->chestContent(*this);
}

bool ChestManager::IsBig() const {
    return Size == "Big";
}

void ChestManager::OpenChest() {
    Open = true;
    if (auto* a = gameObject->GetComponent<Animator>()) a->Play("Open");
}

namespace {
// Each member a chest's record keeps beside the chest's own: the one list behind Save and Load. The
// chest's template is the object's name.
template <class Chest, class Datas, class Visit>
void PairFile(Chest& c, Datas& d, Visit&& visit) {
    visit(c.gameObject->name, d.Path);
    visit(c.Size, d.Size);
    visit(c.gameObject->localPosition.x, d.PosX);
    visit(c.gameObject->localPosition.y, d.PosY);
    visit(c.Dir, d.Dir);
    visit(c.Open, d.IsOpen);
}
}  // namespace

ChestDatas ChestManager::Save() const {
    ChestDatas d;
    PairFile(*this, d, RecordFields::ToRecord);
    return d;
}

void ChestManager::Load(const ChestDatas& c) {
    SetKind(SpriteKind::Chest);
    PairFile(*this, c, RecordFields::FromRecordFn{"Load Stage: a chest"});
    // A facing of 0 would squash the chest flat: it faces the default way.
    if (Dir == 0) Dir = 1;
    gameObject->localScale = {static_cast<float>(Dir), 1, 1};
    // The file keeps no depth: a loaded chest stands at 0.
    gameObject->localPosition.z = 0;
    if (Open) OpenChest();
}
