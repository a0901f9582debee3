// The three options the title and pause screens set: GlobalVars and the store agree, each change is on
// disk at once, and a switch stores only its own key.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SaveDirFixture.h"
#include "core/GlobalVars.h"
#include "core/Options.h"
#include "platform/Settings.h"

namespace {
class OptionsTest : public SaveDirFixture {};

TEST_F(OptionsTest, EachChangeIsStoredUnderItsKeyAndOnDiskAtOnce) {
    struct Case {
        const char* key;
        std::function<void()> change;
        std::function<bool()> held;  // GlobalVars after the change
        std::string stored;
        const char* untouched;
    };
    const Case cases[] = {
        {"Effects", [] { Options::SetEffects(false); }, [] { return !GlobalVars::Effects; }, "0", "Music"},
        {"Music", [] { Options::SetMusic(false); }, [] { return !GlobalVars::Music; }, "0", "Effects"},
        {"Language", [] { Options::SetLanguage("ru"); }, [] { return GlobalVars::Language == "ru"; }, "ru",
         "Music"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TearDown();
        SetUp();
        c.change();
        EXPECT_TRUE(c.held());
        Restart();  // what the next start reads
        const std::string stored = std::string(c.key) == "Language"
                                       ? Settings::GetString(c.key)
                                       : std::to_string(Settings::GetInt(c.key, -1));
        EXPECT_EQ(stored, c.stored);
        EXPECT_FALSE(Settings::HasKey(c.untouched));
    }
}
}  // namespace
