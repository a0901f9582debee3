#pragma once
// Makes every game component creatable by class name from templates and scenes.
void RegisterGameComponents();
