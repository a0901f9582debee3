#pragma once
// The loot report: rolls items, or what a loot source drops, with the game's own code and prints
// one JSON object a line (the ItemsDatas record as savetool dump prints it; potions and gold as
// {"Type": ..., "Price": ...}). Nothing else goes to standard output, so tests can count lines.
//
//   stonecrawl --roll-items N --item-class C --level L --rare R --seed S [--hero-level H] [--type T]
//   stonecrawl --loot-source chest|bigchest|enemy|champion|boss --stage K --hero-level H --class X
//              --count N [--seed S]
#include <string>
#include <vector>

// Whether the arguments ask for the report instead of the game.
bool IsLootReport(const std::vector<std::string>& args);
// Runs it; the process's exit code (2 and a message on standard error for wrong use).
int RunLootReport(const std::vector<std::string>& args);
