// The kinds a template names by string are read once, when the template is: a known name gives its
// kind, a misspelt one is refused with a log line instead of passing as a plain blow or ball.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "actors/EnemyManager.h"
#include "actors/MagicBall.h"
#include "core/SaveDirFixture.h"
#include "platform/GameObject.h"
#include "platform/TemplateBuilder.h"
#include "platform/World.h"

namespace {
class TemplateKinds : public SaveDirFixture {
protected:
    World world;
};

TEST_F(TemplateKinds, AnEnemysDamageKindIsReadFromItsTemplate) {
    struct Case {
        const char* magic;
        DamageKind kind;
    };
    const Case cases[] = {
        {"", DamageKind::Plain},
        {"Fire", DamageKind::Fire},
        {"Ice", DamageKind::Ice},
        {"Poison", DamageKind::Poison},
        {"Lightning", DamageKind::Lightning},
        {"Holy", DamageKind::Holy},
        {"Choc", DamageKind::Shock},
        {"Fort", DamageKind::Heavy},
        {"Fier", DamageKind::Plain},  // refused: the enemy keeps what it had
    };
    for (const Case& c : cases) {
        auto* e = world.Create("Zombie")->AddComponent<EnemyManager>();
        TemplateBuilder::Configure(*e, {{"type", "EnemyManager"}, {"MagicType", c.magic}}, "Test/Zombie");
        EXPECT_EQ(e->traits.MagicType, c.kind) << c.magic;
    }
    EXPECT_NE(ReadLog().find("Test/Zombie: bad value for EnemyManager: \"Fier\" is no kind of damage"),
              std::string::npos)
        << ReadLog();
}

TEST_F(TemplateKinds, ABallsKindIsReadFromItsTemplate) {
    auto* b = world.Create("Ball")->AddComponent<MagicBall>();
    TemplateBuilder::Configure(*b, {{"type", "MagicBall"}, {"Type", "ManaBall"}}, "Test/ManaBall");
    EXPECT_EQ(b->Type, BallKind::ManaBall);
    TemplateBuilder::Configure(*b, {{"type", "MagicBall"}, {"Type", "Manaball"}}, "Test/Manaball");
    EXPECT_EQ(b->Type, BallKind::ManaBall);
    EXPECT_NE(ReadLog().find("\"Manaball\" is no kind of ball"), std::string::npos) << ReadLog();
}

TEST_F(TemplateKinds, AnEnemysKindComesFromItsNameWithOrWithoutClone) {
    EXPECT_EQ(EnemyKindOf("IceDaemon"), EnemyKind::IceDaemon);
    EXPECT_EQ(EnemyKindOf("Diable(Clone)"), EnemyKind::Diable);
    EXPECT_EQ(EnemyKindOf("Zombie"), EnemyKind::Common);
    auto* e = world.Create("Bat(Clone)")->AddComponent<EnemyManager>();
    EXPECT_EQ(e->Species(), EnemyKind::Bat);
}
}  // namespace
