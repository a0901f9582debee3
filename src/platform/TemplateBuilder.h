#pragma once
// Turns template and scene JSON into scene objects with their components (formats: docs/formats.md).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/Math.h"

class GameObject;
class Component;

namespace Resources {
std::shared_ptr<const nlohmann::json> TemplateJson(std::string_view path);
}

namespace TemplateBuilder {
// Builds the object tree; Awake runs once the whole tree exists.
GameObject* Build(const nlohmann::json& node, GameObject* parent, const std::string& source,
                  const Vec3* localPosition = nullptr);
void BuildScene(const nlohmann::json& scene, const std::string& source);
// Sets a component's declared fields from a JSON object; unknown keys are logged once.
void Configure(Component& c, const nlohmann::json& fields, const std::string& source);
}  // namespace TemplateBuilder
