#include "actors/StageActors.h"
#include "game/StageManager.h"
#include "items/Dropped.h"

void StageManager::UpdateTexts() {
    // What lies on the floor shows its description when tapped: it follows the language too.
    for (auto& item : actors->DroppedList)
        if (item) item->UpdateTexts();
}
