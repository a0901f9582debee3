#pragma once
// The two walks of a record's pair list, the list that pairs each member of a game object with the
// record member it is saved in: the record from the game (ToRecord) and the game from the record
// (FromRecord). A list names the game's side first, the record's second, and for an integer the
// range a loaded value is held to, so that save and load cannot disagree about a member.
//
// The record keeps texts as optional strings, since a .NET writer may leave any of them null; a null
// loads as the empty text. A number the game holds in another kind than the file (a cell kept in
// floats, saved in ints) converts as a cast does, both ways.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/Log.h"

namespace RecordFields {

// What a loaded integer is brought into: a file from elsewhere may hold anything, and the states
// and figures built on it must stay within their values. A value brought in is logged.
struct Range {
    int32_t lo = std::numeric_limits<int32_t>::min();
    int32_t hi = std::numeric_limits<int32_t>::max();
};

// A member is saved as what it is, or as another kind of number; anything else is a list's mistake.
template <class G, class R>
inline constexpr bool kConvertible = std::is_same_v<G, R> ||
                                     (std::is_arithmetic_v<G> && std::is_arithmetic_v<R>);

struct ToRecordFn {
    template <class G, class R>
    void operator()(const G& game, R& record) const {
        static_assert(kConvertible<G, R>, "a game member paired with a record member of another kind");
        record = static_cast<R>(game);
    }
    void operator()(const std::string& game, std::optional<std::string>& record) const { record = game; }
    void operator()(const int32_t& game, int32_t& record, Range) const { record = game; }
};

struct FromRecordFn {
    // Starts the line logged for a value brought into its range ("Load Quest").
    const char* label = "Load";
    template <class G, class R>
    void operator()(G& game, const R& record) const {
        static_assert(kConvertible<G, R>, "a game member paired with a record member of another kind");
        game = static_cast<G>(record);
    }
    void operator()(std::string& game, const std::optional<std::string>& record) const {
        game = record.value_or("");
    }
    void operator()(int32_t& game, const int32_t& record, Range r) const {
        game = std::clamp(record, r.lo, r.hi);
        if (game != record)
            Log::Write(std::string(label) + ": " + std::to_string(record) + " out of range, brought into " +
                       std::to_string(r.lo) + ".." + std::to_string(r.hi));
    }
};

inline constexpr ToRecordFn ToRecord{};
inline constexpr FromRecordFn FromRecord{};

}  // namespace RecordFields
