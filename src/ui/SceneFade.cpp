#include "ui/SceneFade.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "ui/Fading.h"

namespace SceneFade {

float BeginFadeOut() {
    for (GameObject* root : World::Current().Roots())
        if (auto* f = root->GetComponentInChildren<Fading>(true)) return f->BeginFade(1);
    return 0.8f;
}

}  // namespace SceneFade
