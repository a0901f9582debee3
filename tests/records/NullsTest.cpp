// Every value .NET can write for the record classes: null and empty strings, arrays, matrices and
// lists, and null records inside lists. The layout of nulls and empties is taken from golden
// streams by byte surgery (a null member is one ObjectNull record and spends no object id; an
// empty array is its record with length 0), and random records of every class go through
// write, read, dump and load unchanged.
#include <gtest/gtest.h>

#include <functional>

#include "actors/PlayerDatas.h"
#include "core/GlobalDatas.h"
#include "core/SlotDatas.h"
#include "items/InvDatas.h"
#include "items/ItemsDatas.h"
#include "platform/NrbfJson.h"
#include "records/RandomRecords.h"
#include "records/StreamBytes.h"
#include "records/VectorFiles.h"
#include "world/ChestDatas.h"
#include "world/ElementDatas.h"
#include "world/EnemyDatas.h"
#include "world/QuestDatas.h"
#include "world/StageDatas.h"

namespace {

constexpr uint8_t kObjectNull = 10;
constexpr uint8_t kMessageEnd = 11;

// The root's last member refers to object `id`, and that object's tree is all that follows the
// root: made null, the reference becomes ObjectNull and everything after it up to the end goes.
Nrbf::Bytes NullLastMember(Nrbf::Bytes bytes, int32_t id) {
    StreamBytes ref;
    ref.U8(9).I32(id);
    const size_t at = Find(bytes, std::string_view(reinterpret_cast<const char*>(ref.bytes.data()), 5));
    bytes.resize(at);
    bytes.push_back(kObjectNull);
    bytes.push_back(kMessageEnd);
    return bytes;
}

// An array record found by its first bytes: its lengths set to zero and its `cells` elements of
// `width` bytes removed. No object id changes.
Nrbf::Bytes EmptyArray(Nrbf::Bytes bytes, const Nrbf::Bytes& head, std::vector<size_t> lengthAt, size_t cells,
                       size_t width) {
    const size_t at = Find(bytes, std::string_view(reinterpret_cast<const char*>(head.data()), head.size()));
    EXPECT_LT(at, bytes.size());
    for (size_t l : lengthAt) PutI32(bytes, at + l, 0);
    const size_t elements = at + head.size();
    bytes.erase(bytes.begin() + static_cast<ptrdiff_t>(elements),
                bytes.begin() + static_cast<ptrdiff_t>(elements + cells * width));
    return bytes;
}

template <class R>
struct Surgery {
    const char* name;
    const char* golden;
    std::function<void(R&)> edit;
    std::function<Nrbf::Bytes(Nrbf::Bytes)> cut;
    const char* dumped;  // a line the dump must hold
};

template <class R>
void Check(const Surgery<R>& s) {
    SCOPED_TRACE(s.name);
    const Nrbf::Bytes golden = ReadBytes(VectorPath(s.golden));
    const Nrbf::Bytes expected = s.cut(golden);
    std::string error;
    std::optional<R> record = R::Read(golden, &error);
    ASSERT_TRUE(record) << error;
    s.edit(*record);
    // The record made by hand writes as .NET lays it out ...
    EXPECT_TRUE(record->Write() == expected);
    // ... and the stream cut by hand reads as that record, dumps the null and writes back the same.
    std::optional<R> read = R::Read(expected, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_TRUE(*read == *record);
    const std::string json = Nrbf::Json::Dump(*read);
    EXPECT_NE(json.find(s.dumped), std::string::npos) << json;
    std::optional<R> loaded = Nrbf::Json::Load<R>(nlohmann::json::parse(json)["value"], &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_TRUE(loaded->Write() == expected);
}

TEST(NullsTest, NullsAndEmptiesAreLaidOutAsDotNetLaysThem) {
    Check<InvDatas>({"a null bag", "1Inventory_empty.dat", [](InvDatas& r) { r.Package.reset(); },
                     [](Nrbf::Bytes b) { return NullLastMember(std::move(b), 3); }, "\"Package\": null"});
    Check<PlayerDatas>({"null skills", "0Player.dat", [](PlayerDatas& r) { r.Spells.reset(); },
                        [](Nrbf::Bytes b) { return NullLastMember(std::move(b), 3); }, "\"Spells\": null"});
    // A list made with `new List<int>()`: an empty backing array, size 0, no change counted.
    Check<PlayerDatas>({"no skills", "0Player.dat", [](PlayerDatas& r) { r.Spells = Nrbf::List<int32_t>{}; },
                        [](Nrbf::Bytes b) {
                            const size_t list = Find(b, "_version") + 8 + 6 + 5;  // past the member types
                            PutI32(b, list, 0);                                   // _size
                            PutI32(b, list + 4, 0);                               // _version
                            return EmptyArray(std::move(b), StreamBytes().U8(15).I32(4).I32(8).U8(8).bytes,
                                              {5}, 8, 4);
                        },
                        "\"Spells\": []"});
    Check<StageDatas>(
        {"no tutorial flags", "1_Stage_-1_old.dat", [](StageDatas& r) { r.GUITutos = std::vector<bool>{}; },
         [](Nrbf::Bytes b) {
             return EmptyArray(std::move(b), StreamBytes().U8(15).I32(7).I32(7).U8(1).bytes, {5}, 7, 1);
         },
         "\"GUITutos\": []"});
    Check<StageDatas>(
        {"an empty matrix", "1_Stage_-1_old.dat", [](StageDatas& r) { r.Map = Nrbf::IntMatrix(); },
         [](Nrbf::Bytes b) {
             return EmptyArray(std::move(b),
                               StreamBytes().U8(7).I32(6).U8(2).I32(2).I32(3).I32(2).U8(0).U8(8).bytes,
                               {10, 14}, 6, 4);
         },
         "\"Map\": []"});
}

// Every record class: random records full of nulls and empties write, read back equal, dump, load
// from the dump equal, and the loaded record writes the same bytes again.
template <class R>
void RoundTrips(uint32_t seed) {
    RandomRecords random(seed);
    for (int k = 0; k < 200; ++k) {
        const R record = random.Make<R>();
        const Nrbf::Bytes bytes = record.Write();
        std::string error;
        std::optional<R> read = R::Read(bytes, &error);
        ASSERT_TRUE(read) << R::ClassName << " case " << k << ": " << error;
        ASSERT_TRUE(*read == record) << R::ClassName << " case " << k;
        const std::string json = Nrbf::Json::Dump(*read);
        std::optional<R> loaded = Nrbf::Json::Load<R>(nlohmann::json::parse(json)["value"], &error);
        ASSERT_TRUE(loaded) << R::ClassName << " case " << k << ": " << error;
        ASSERT_TRUE(*loaded == record) << R::ClassName << " case " << k << "\n" << json;
        ASSERT_TRUE(loaded->Write() == bytes) << R::ClassName << " case " << k << "\n" << json;
    }
}

TEST(NullsTest, RandomRecordsOfEveryClassRoundTrip) {
    RoundTrips<GlobalDatas>(1);
    RoundTrips<PlayerDatas>(2);
    RoundTrips<QuestDatas>(3);
    RoundTrips<ItemsDatas>(4);
    RoundTrips<InvDatas>(5);
    RoundTrips<ElementDatas>(6);
    RoundTrips<EnemyDatas>(7);
    RoundTrips<ChestDatas>(8);
    RoundTrips<StageDatas>(9);
    RoundTrips<SlotDatas>(10);
}

TEST(NullsTest, TheRandomRecordsHoldEveryKindOfNull) {
    // Guards the generator: a change that stopped drawing nulls would leave the test above empty.
    RandomRecords random(9);
    int nullLists = 0, nullPieces = 0, nullMatrices = 0, nullArrays = 0, emptyStrings = 0;
    for (int k = 0; k < 200; ++k) {
        const StageDatas s = random.Make<StageDatas>();
        nullLists += !s.Elements;
        nullMatrices += !s.Map;
        nullArrays += !s.GUITutos;
        if (s.Elements)
            for (const auto& e : *s.Elements) {
                nullPieces += !e;
                emptyStrings += e && e->Path && e->Path->empty();
            }
    }
    EXPECT_GT(nullLists, 0);
    EXPECT_GT(nullPieces, 0);
    EXPECT_GT(nullMatrices, 0);
    EXPECT_GT(nullArrays, 0);
    EXPECT_GT(emptyStrings, 0);
}

}  // namespace
