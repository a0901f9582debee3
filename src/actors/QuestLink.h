#pragma once
// What the hero asks of the quest state: the quest entrance's cell on this stage and the quest's
// progress. Until the quests exist there is no entrance (zero) and no quest (-1).
#include "platform/Math.h"

namespace QuestLink {
Vec3 GetQuestPos();
int QuestState();
int QuestType();
}  // namespace QuestLink
