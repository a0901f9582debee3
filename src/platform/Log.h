#pragma once
// The debug log: one plain text sink without levels, written to "debug.log" in the data
// directory and to SDL's log (logcat on Android).
#include <string_view>

namespace Log {
void Write(std::string_view line);
// Writes the line the first time this exact text is logged, so a missing picture asked for
// every frame leaves one line, not thousands.
void Once(std::string_view line);
// The data folder changed (or was emptied): the next line opens the log file anew.
void Reopen();
}  // namespace Log
