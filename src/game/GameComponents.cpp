#include "game/GameComponents.h"

#include "game/StageManager.h"
#include "platform/Registry.h"
#include "ui/UiComponents.h"

void RegisterGameComponents() {
    RegisterUiComponents();
    Registry::Register<StageManager>("StageManager");
}
