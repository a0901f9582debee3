#include "items/ItemComponents.h"

#include "items/Arme.h"
#include "items/Armor.h"
#include "items/Boots.h"
#include "items/Dropped.h"
#include "items/Helmet.h"
#include "items/Inventory.h"
#include "items/Necklace.h"
#include "items/Shield.h"
#include "platform/Registry.h"
#include "world/WorldComponents.h"

void RegisterItemComponents() {
    RegisterWorldComponents();
    Registry::Register<Dropped>("Dropped");
    Registry::Register<Arme>("Arme");
    Registry::Register<Armor>("Armor");
    Registry::Register<Boots>("Boots");
    Registry::Register<Helmet>("Helmet");
    Registry::Register<Necklace>("Necklace");
    Registry::Register<Shield>("Shield");
    Registry::Register<Inventory>("Inventory");
}
