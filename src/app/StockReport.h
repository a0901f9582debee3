#pragma once
// The stock report: what the shop's own stock draw gives, one opening a line.
//   stonecrawl --shop-stock Blacksmith|Healer --class C --hero-level H [--quest-num Q] --count N --seed S
// prints N lines and nothing else: each a JSON array in stock order, an equipment article as its
// item record (ItemsDatas) and a potion as {"Type": ..., "Price": ...}. The hero owns no hero's or
// dark item and has completed Q quests.
#include <string>
#include <vector>

bool IsStockReport(const std::vector<std::string>& args);
// Exit code: 0, or 2 with a line on standard error for a wrong use.
int RunStockReport(const std::vector<std::string>& args);
