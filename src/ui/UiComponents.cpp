#include "ui/UiComponents.h"

#include "actors/ActorComponents.h"
#include "platform/Registry.h"
#include "ui/Bar.h"
#include "ui/Bubble.h"
#include "ui/Button.h"
#include "ui/Fading.h"
#include "ui/FrontEndComponents.h"
#include "ui/GameUI.h"
#include "ui/IconCell.h"
#include "ui/InventoryMenu.h"
#include "ui/ItemInfoPanel.h"
#include "ui/MenuMusic.h"
#include "ui/MiniMapView.h"
#include "ui/Panel.h"
#include "ui/PanelManager.h"
#include "ui/PauseMenu.h"
#include "ui/QuestMenu.h"
#include "ui/SkillMenu.h"
#include "ui/TextBox.h"
#include "ui/Toggle.h"
#include "ui/UiImage.h"

void RegisterUiComponents() {
    RegisterActorComponents();
    Registry::Register<Fading>("Fading");
    Registry::Register<MenuMusic>("MenuMusic");
    Registry::Register<PanelManager>("PanelManager");
    Registry::Register<SkillMenu>("SkillMenu");
    Registry::Register<Panel>("Panel");
    Registry::Register<UiImage>("UiImage");
    Registry::Register<TextBox>("TextBox");
    Registry::Register<Button>("Button");
    Registry::Register<Toggle>("Toggle");
    Registry::Register<Bar>("Bar");
    Registry::Register<IconCell>("IconCell");
    Registry::Register<PauseMenu>("PauseMenu");
    Registry::Register<Bubble>("Bubble");
    Registry::Register<MiniMapView>("MiniMapView");
    Registry::Register<GameUI>("GameUI");
    Registry::Register<QuestMenu>("QuestMenu");
    RegisterFrontEndComponents();
    Registry::Register<InventoryMenu>("InventoryMenu");
    Registry::Register<ItemInfoPanel>("ItemInfoPanel");
}
