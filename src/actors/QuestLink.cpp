/*
 * Answers each quest query with a constant: zero entrance, state -1, type 1, empty text.
 */
#include "actors/QuestLink.h"

namespace QuestLink {

Vec3 GetQuestPos() {
    return {};
}

int QuestState() {
    return -1;
}

int QuestType() {
    return 1;
}

std::string GetQuestInfo() {
    return {};
}

std::string GetQuestText(int /*livingEnemies*/) {
    return {};
}

}  // namespace QuestLink
