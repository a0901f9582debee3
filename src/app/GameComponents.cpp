#include "app/GameComponents.h"

#include "platform/Registry.h"
#include "ui/Fading.h"
#include "ui/MenuMusic.h"
#include "world/BuildingManager.h"
#include "world/StageManager.h"

void RegisterGameComponents() {
    Registry::Register<Fading>("Fading");
    Registry::Register<MenuMusic>("MenuMusic");
    Registry::Register<StageManager>("StageManager");
    Registry::Register<BuildingManager>("BuildingManager");
}
