#include "app/ReportLine.h"

#include "items/Dropped.h"
#include "items/ItemsDatas.h"
#include "platform/NrbfJson.h"

namespace ReportLine {
namespace {

// savetool's layout folded onto one line: the indentation after each line break goes, and a comma's
// line break becomes a space. Texts hold their line breaks escaped, so every raw one is layout.
std::string OneLine(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            out += text[i];
            continue;
        }
        while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
        if (!out.empty() && out.back() == ',') out += ' ';
    }
    return out;
}

}  // namespace

std::string Record(const ItemsDatas& record) {
    Nrbf::Json::Emitter e;
    Nrbf::Json::Field<ItemsDatas>::Put(e, record);
    return OneLine(e.Take());
}

std::string FloorThing(const Dropped& thing) {
    Nrbf::Json::Emitter e;
    e.BeginObject();
    e.Key("Type");
    e.String(thing.Type());
    e.Key("Price");
    e.Int(thing.Price);
    e.EndObject();
    return OneLine(e.Take());
}

}  // namespace ReportLine
