#include "ui/MenuMusic.h"

#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "platform/World.h"

bool MenuMusic::AudioBegin = false;

void MenuMusic::Awake() {
    if (AudioBegin) return;  // another keeper already plays; this scene's copy stays silent
    keeper_ = true;
    if (auto* source = gameObject->GetComponent<AudioSource>()) source->Play();
    World::Current().DontDestroyOnLoad(gameObject);
    AudioBegin = true;
}

void MenuMusic::Update() {
    if (!keeper_ || Scenes::ActiveName() != "Game") return;
    if (auto* source = gameObject->GetComponent<AudioSource>()) source->Stop();
    World::Current().Destroy(gameObject);
    AudioBegin = false;
    keeper_ = false;
}
