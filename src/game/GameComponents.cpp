#include "game/GameComponents.h"

#include "game/PadPlay.h"
#include "game/StageManager.h"
#include "platform/Registry.h"
#include "shop/ShopComponents.h"

void RegisterGameComponents() {
    RegisterShopComponents();
    Registry::Register<StageManager>("StageManager");
    Registry::Register<PadPlay>("PadPlay");
}
