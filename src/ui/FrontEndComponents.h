#pragma once
// The front-end screens' controllers, creatable by class name from the scene files.
void RegisterFrontEndComponents();
