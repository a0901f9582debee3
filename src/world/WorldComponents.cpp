/*
 * Enters the four board managers in the platform's Registry, each under a string spelled exactly
 * like its class, in one call.
 */
#include "world/WorldComponents.h"

#include "platform/Registry.h"
#include "world/BuildingManager.h"
#include "world/ChestManager.h"
#include "world/SellerManager.h"
#include "world/SoldatManager.h"

void RegisterWorldComponents() {
    Registry::Register<BuildingManager>("BuildingManager");
    Registry::Register<ChestManager>("ChestManager");
    Registry::Register<SellerManager>("SellerManager");
    Registry::Register<SoldatManager>("SoldatManager");
}
