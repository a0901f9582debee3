#pragma once
// One assignment for every pair of members an item class lists beside its record: item from item
// (Copy), record from item (Save) and item from record (Load). The record holds the texts as
// optional strings and the skill bonuses as an optional array, as the file does; a null reads as
// the empty text and as no bonus.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/RecordFields.h"

namespace ItemFields {

struct AssignFn {
    template <class T>
    void operator()(T& to, const T& from) const {
        to = from;
    }
    // Texts as every record's list converts them (core/RecordFields.h).
    void operator()(std::string& to, const std::optional<std::string>& from) const {
        RecordFields::FromRecord(to, from);
    }
    void operator()(std::optional<std::string>& to, const std::string& from) const {
        RecordFields::ToRecord(from, to);
    }
    template <size_t N>
    void operator()(std::array<int, N>& to, const std::optional<std::vector<int32_t>>& from) const {
        to.fill(0);
        if (from)
            for (size_t i = 0; i < N && i < from->size(); ++i) to[i] = (*from)[i];
    }
    template <size_t N>
    void operator()(std::optional<std::vector<int32_t>>& to, const std::array<int, N>& from) const {
        to.emplace(from.begin(), from.end());
    }
};

// The visitor every item class's pair list is walked with.
inline constexpr AssignFn Assign{};

}  // namespace ItemFields
