#pragma once
// The settings store: integer and string values by key, kept in "settings.json" in the data
// directory. Changes stay in memory until Flush, which writes the file atomically.
#include <string>
#include <string_view>

namespace Settings {
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// Writes the store; false when the file could not be written (the old file is then intact).
bool Flush();
// Re-reads the file (used at start-up and by tests).
void Reload();
}  // namespace Settings
