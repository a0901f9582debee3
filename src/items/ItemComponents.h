#pragma once
// Makes the item components (and the board's below them) creatable by class name.
void RegisterItemComponents();
