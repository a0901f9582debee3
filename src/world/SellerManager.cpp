#include "world/SellerManager.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "world/StageDirector.h"

Rect SellerManager::GetBounds() const {
    Bounds b{gameObject->Position(), {}};
    if (auto* r = gameObject->GetComponent<SpriteRenderer>(); r && r->sprite) b = r->WorldBounds();
    const Vec3 lo = b.Min(), size = b.Size();
    return {lo.x, lo.y, size.x, size.y};
}

void SellerManager::Action() {
    Log::Write("Shop.Open: " + Type());
    if (director_) director_->TownAction(Kind());
}
