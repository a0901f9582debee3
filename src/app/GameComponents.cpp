#include "app/GameComponents.h"

#include "actors/AnimManager.h"
#include "actors/Arrow.h"
#include "actors/EnemyManager.h"
#include "actors/Lightning.h"
#include "actors/MagicBall.h"
#include "actors/PlayerManager.h"
#include "actors/SkeletManager.h"
#include "items/Arme.h"
#include "items/Armor.h"
#include "items/Boots.h"
#include "items/Dropped.h"
#include "items/Helmet.h"
#include "items/Inventory.h"
#include "items/Necklace.h"
#include "items/Shield.h"
#include "platform/Registry.h"
#include "ui/Bar.h"
#include "ui/Button.h"
#include "ui/Fading.h"
#include "ui/IconCell.h"
#include "ui/MenuMusic.h"
#include "ui/Panel.h"
#include "ui/PanelManager.h"
#include "ui/TextBox.h"
#include "ui/Toggle.h"
#include "ui/UiImage.h"
#include "world/BuildingManager.h"
#include "world/ChestManager.h"
#include "world/SellerManager.h"
#include "world/SoldatManager.h"
#include "world/StageManager.h"

void RegisterGameComponents() {
    Registry::Register<Fading>("Fading");
    Registry::Register<MenuMusic>("MenuMusic");
    // The panel frame, its input routing and the widgets screens are made of. Scenes written before
    // the panels existed name the router "InputManager".
    Registry::Register<PanelManager>("PanelManager");
    Registry::Register<PanelManager>("InputManager");
    Registry::Register<Panel>("Panel");
    Registry::Register<UiImage>("UiImage");
    Registry::Register<TextBox>("TextBox");
    Registry::Register<Button>("Button");
    Registry::Register<Toggle>("Toggle");
    Registry::Register<Bar>("Bar");
    Registry::Register<IconCell>("IconCell");
    Registry::Register<StageManager>("StageManager");
    Registry::Register<BuildingManager>("BuildingManager");
    // Actors, projectiles and items.
    Registry::Register<PlayerManager>("PlayerManager");
    Registry::Register<EnemyManager>("EnemyManager");
    Registry::Register<SkeletManager>("SkeletManager");
    Registry::Register<AnimManager>("AnimManager");
    Registry::Register<Arrow>("Arrow");
    Registry::Register<MagicBall>("MagicBall");
    Registry::Register<Lightning>("Lightning");
    Registry::Register<ChestManager>("ChestManager");
    Registry::Register<SellerManager>("SellerManager");
    Registry::Register<SoldatManager>("SoldatManager");
    Registry::Register<Dropped>("Dropped");
    Registry::Register<Arme>("Arme");
    Registry::Register<Armor>("Armor");
    Registry::Register<Boots>("Boots");
    Registry::Register<Helmet>("Helmet");
    Registry::Register<Necklace>("Necklace");
    Registry::Register<Shield>("Shield");
    Registry::Register<Inventory>("Inventory");
}
