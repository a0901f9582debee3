#pragma once
// The record of the quest file (slot + "Quest.dat"): the state of the quest chain.
// Class name, member names, their order and their types are the file format: changing any of
// them makes existing files unreadable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/NrbfTypes.h"

struct QuestDatas {
    bool Finished = false;
    int32_t QuestState = 0;
    int32_t QuestNum = 0;
    std::optional<std::string> QuestBoss;
    int32_t QuestPosX = 0;
    int32_t QuestPosY = 0;

    static constexpr std::string_view ClassName = "QuestDatas";
    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("Finished", self.Finished);
        visit("QuestState", self.QuestState);
        visit("QuestNum", self.QuestNum);
        visit("QuestBoss", self.QuestBoss);
        visit("QuestPosX", self.QuestPosX);
        visit("QuestPosY", self.QuestPosY);
    }

    static std::optional<QuestDatas> Read(Nrbf::ByteView bytes, std::string* error,
                                          const Nrbf::Options& options = {});
    Nrbf::Bytes Write(const Nrbf::Options& options = {}) const;
    bool operator==(const QuestDatas&) const = default;
};
