#pragma once
// The one registry that creates components by class name, for templates and scenes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;

namespace Registry {
using Factory = std::function<std::unique_ptr<Component>()>;
void Register(std::string name, Factory f);
template <class T>
void Register(std::string name) {
    Register(std::move(name), [] { return std::make_unique<T>(); });
}
std::unique_ptr<Component> Create(std::string_view name);
bool Has(std::string_view name);
std::vector<std::string> Names();
}  // namespace Registry
