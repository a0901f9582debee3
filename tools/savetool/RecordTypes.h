#pragma once
// The records a save file can hold, found by class name.
#include <string_view>
#include <type_traits>

#include "actors/PlayerDatas.h"
#include "core/GlobalDatas.h"
#include "core/SlotDatas.h"
#include "items/InvDatas.h"
#include "world/QuestDatas.h"
#include "world/StageDatas.h"

// Calls visit(std::type_identity<R>{}) for the file record named `className`; false when no file
// holds that class at its root (the nested records are not files of their own).
template <class Visit>
bool WithRecordType(std::string_view className, Visit&& visit) {
    auto one = [&]<class R>(std::type_identity<R> type) {
        if (className != R::ClassName) return false;
        visit(type);
        return true;
    };
    return one(std::type_identity<GlobalDatas>{}) || one(std::type_identity<PlayerDatas>{}) ||
           one(std::type_identity<InvDatas>{}) || one(std::type_identity<QuestDatas>{}) ||
           one(std::type_identity<StageDatas>{}) || one(std::type_identity<SlotDatas>{});
}
