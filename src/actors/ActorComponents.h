#pragma once
// Makes the actors' components (and those of the layers below) creatable by class name.
void RegisterActorComponents();
