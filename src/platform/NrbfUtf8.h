#pragma once
// Strings travel as UTF-8. The reader refuses malformed text; the writer repairs it the way .NET
// does when it encodes a broken string (each bad sequence becomes U+FFFD), so whatever the game
// writes reads back.
#include <string>
#include <string_view>

namespace Nrbf {

bool IsValidUtf8(std::string_view text);
std::string RepairUtf8(std::string_view text);

}  // namespace Nrbf
