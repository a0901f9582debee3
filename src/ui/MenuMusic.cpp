/*
 * Keeps one music object alive across scene changes until the scene named "Game" is active. The
 * first copy to wake becomes the keeper, and later copies see AudioBegin set and do nothing.
 * Ending the keeper clears the shared state, so a later copy can take over.
 */
#include "ui/MenuMusic.h"

#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "platform/World.h"

bool MenuMusic::AudioBegin = false;
MenuMusic* MenuMusic::keeper = nullptr;

AudioSource* MenuMusic::KeeperSource() {
    return keeper ? keeper->gameObject->GetComponent<AudioSource>() : nullptr;
}

void MenuMusic::OnDestroy() {
    // A silent copy that is destroyed must leave the real keeper's pointer alone.
    if (keeper == this) keeper = nullptr;
}

void MenuMusic::Awake() {
    if (AudioBegin) return;  // another keeper already plays; this scene's copy stays silent
    keeper_ = true;
    keeper = this;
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
    if (keeper == this) keeper = nullptr;
}
