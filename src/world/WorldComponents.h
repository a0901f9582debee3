#pragma once
// Makes the board's components creatable by class name from templates and scenes.
void RegisterWorldComponents();
