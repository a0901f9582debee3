#include "world/ChestManager.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "world/Board.h"
#include "world/ChestDatas.h"

void ChestManager::Init(int ChestType, int Direction) {
    Dir = Direction;
    Size = ChestType != 0 ? "Big" : "Small";
    gameObject->localScale = {static_cast<float>(Dir), 1, 1};
}

Rect ChestManager::GetBounds() const {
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

ChestDatas ChestManager::Save() const {
    ChestDatas d;
    d.Path = gameObject->name;
    d.Size = Size;
    d.PosX = gameObject->localPosition.x;
    d.PosY = gameObject->localPosition.y;
    d.Dir = Dir;
    d.IsOpen = Open;
    return d;
}

void ChestManager::Load(const ChestDatas& c) {
    SetKind(SpriteKind::Chest);
    gameObject->name = c.Path.value_or("");
    Dir = c.Dir == 0 ? 1 : c.Dir;
    gameObject->localScale = {static_cast<float>(Dir), 1, 1};
    gameObject->localPosition = {c.PosX, c.PosY, 0};
    Open = c.IsOpen;
    Size = c.Size.value_or("");
    if (Open) OpenChest();
}
