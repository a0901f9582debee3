#include "ui/FrontEndComponents.h"

#include "platform/Registry.h"
#include "ui/AchievMenu.h"
#include "ui/EndMenu.h"
#include "ui/FrontScreen.h"
#include "ui/Intro.h"
#include "ui/MainMenu.h"
#include "ui/PersoMenu.h"
#include "ui/SlotMenu.h"

void RegisterFrontEndComponents() {
    Registry::Register<MainMenu>("MainMenu");
    Registry::Register<SlotMenu>("SlotMenu");
    Registry::Register<PersoMenu>("PersoMenu");
    Registry::Register<Intro>("Intro");
    Registry::Register<EndMenu>("EndMenu");
    Registry::Register<AchievMenu>("AchievMenu");
    Registry::Register<FrontDialog>("FrontDialog");
}
