#include "items/ItemFactory.h"

#include "items/Arme.h"
#include "items/Armor.h"
#include "items/Boots.h"
#include "items/Dropped.h"
#include "items/Helmet.h"
#include "items/Necklace.h"
#include "items/Shield.h"
#include "platform/GameObject.h"

Dropped* AddItem(GameObject* obj, ItemClass c) {
    switch (c) {
        case ItemClass::Dropped:
            return obj->AddComponent<Dropped>();
        case ItemClass::Arme:
            return obj->AddComponent<Arme>();
        case ItemClass::Armor:
            return obj->AddComponent<Armor>();
        case ItemClass::Boots:
            return obj->AddComponent<Boots>();
        case ItemClass::Helmet:
            return obj->AddComponent<Helmet>();
        case ItemClass::Necklace:
            return obj->AddComponent<Necklace>();
        case ItemClass::Shield:
            return obj->AddComponent<Shield>();
    }
    return nullptr;
}
