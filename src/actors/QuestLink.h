#pragma once
// What the hero and the HUD ask of the quest state: the quest entrance's cell on this stage, the
// quest's progress and the line the HUD shows about it. Until the quests exist there is no entrance
// (zero), no quest (-1) and nothing to say.
#include <string>

#include "platform/Math.h"

namespace QuestLink {
Vec3 GetQuestPos();
int QuestState();
int QuestType();
// The quest line of an ordinary stage (Quest.GetQuestInfo).
std::string GetQuestInfo();
// The quest line on the quest's own stage while it is under way, from the enemies left.
std::string GetQuestText(int livingEnemies);
}  // namespace QuestLink
