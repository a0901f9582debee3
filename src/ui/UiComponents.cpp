#include "ui/UiComponents.h"

#include "actors/ActorComponents.h"
#include "platform/Registry.h"
#include "ui/Fading.h"
#include "ui/MenuMusic.h"

void RegisterUiComponents() {
    RegisterActorComponents();
    Registry::Register<Fading>("Fading");
    Registry::Register<MenuMusic>("MenuMusic");
}
