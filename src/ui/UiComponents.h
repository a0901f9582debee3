#pragma once
// Makes the screens' components (and those of the layers below) creatable by class name.
void RegisterUiComponents();
