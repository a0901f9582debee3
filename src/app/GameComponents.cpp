#include "app/GameComponents.h"

#include "platform/Registry.h"
#include "ui/Fading.h"
#include "ui/MenuMusic.h"

void RegisterGameComponents() {
    Registry::Register<Fading>("Fading");
    Registry::Register<MenuMusic>("MenuMusic");
}
