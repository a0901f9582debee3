#include "platform/Registry.h"

#include <map>

#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"

namespace {
std::map<std::string, Registry::Factory, std::less<>>& Table() {
    static std::map<std::string, Registry::Factory, std::less<>> table = [] {
        std::map<std::string, Registry::Factory, std::less<>> t;
        t["SpriteRenderer"] = [] { return std::make_unique<SpriteRenderer>(); };
        t["Animator"] = [] { return std::make_unique<Animator>(); };
        t["BoxCollider"] = [] { return std::make_unique<BoxCollider>(); };
        t["Camera"] = [] { return std::make_unique<Camera>(); };
        t["AudioSource"] = [] { return std::make_unique<AudioSource>(); };
        t["TextMesh"] = [] { return std::make_unique<TextMesh>(); };
        t["Label"] = [] { return std::make_unique<Label>(); };
        return t;
    }();
    return table;
}
}  // namespace

namespace Registry {
void Register(std::string name, Factory f) {
    Table()[std::move(name)] = std::move(f);
}

std::unique_ptr<Component> Create(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second();
}

bool Has(std::string_view name) {
    return Table().count(name) != 0;
}

std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Table()) out.push_back(k);
    return out;
}
}  // namespace Registry
