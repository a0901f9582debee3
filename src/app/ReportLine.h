#pragma once
// The lines the loot and stock reports print: an item as its record, a floor thing (a potion, gold)
// as its type and price, each as savetool lays the JSON out but folded onto one line.
#include <string>

class Dropped;
struct ItemsDatas;

namespace ReportLine {

std::string Record(const ItemsDatas& record);
std::string FloorThing(const Dropped& thing);

}  // namespace ReportLine
