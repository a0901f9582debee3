#pragma once
// The application: frame rate, background running, quitting, the system language, web links.
#include <string>
#include <string_view>

namespace App {
void SetTargetFrameRate(int fps);
int TargetFrameRate();
void SetVSync(bool on);
bool VSync();
void SetRunInBackground(bool on);
bool RunInBackground();
void Quit();
bool QuitRequested();
void ClearQuit();
// Two-letter code of the first preferred language of the system ("fr", "en", "ru", …).
std::string SystemLanguage();
void SetSystemLanguageForTests(std::string_view code);
void OpenURL(std::string_view url);
}  // namespace App
