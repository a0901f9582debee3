#pragma once
// Scene switching by name. A switch asked for during a frame happens at its end.
#include <string>
#include <string_view>

namespace Scenes {
void Load(std::string_view name);
const std::string& ActiveName();
// The frame loop's side.
bool TakePending(std::string& name);
void SetActiveName(std::string_view name);
}  // namespace Scenes
