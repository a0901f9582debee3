// Bad streams are refused with a message naming what is wrong, never a crash: a table of damaged
// golden files and hand-made streams, then every truncation and every flipped byte of two files.
#include <gtest/gtest.h>

#include <functional>

#include "actors/PlayerDatas.h"
#include "items/InvDatas.h"
#include "records/StreamBytes.h"
#include "records/VectorFiles.h"
#include "world/QuestDatas.h"
#include "world/StageDatas.h"

namespace {

// Where the values of 0Quest.dat begin: after the last member name, six type bytes, five bytes of
// primitive types and the library id.
size_t QuestValues(const Nrbf::Bytes& b) {
    // Find gives the offset of the name's first letter, so 9 steps over QuestPosY itself before
    // the three fields are added. In 0Quest.dat the name starts at 159, which puts the values at
    // 183 and the record byte nine further on at 192, the offset one case expects in its message.
    return Find(b, "QuestPosY") + 9 + 6 + 5 + 4;
}

Nrbf::Bytes Quest(const std::function<void(Nrbf::Bytes&)>& damage) {
    Nrbf::Bytes b = ReadBytes(VectorPath("0Quest.dat"));
    damage(b);
    return b;
}

Nrbf::Bytes Player(const std::function<void(Nrbf::Bytes&)>& damage) {
    Nrbf::Bytes b = ReadBytes(VectorPath("0Player.dat"));
    damage(b);
    return b;
}

// Offset of a MemberReference to `id`.
size_t RefTo(const Nrbf::Bytes& b, int32_t id) {
    // Record type 9, then a little-endian Int32 of which just the low byte is filled in, so this
    // finds ids below 256. Callers add 1 to step over the type byte and overwrite the id.
    const uint8_t ref[] = {9, static_cast<uint8_t>(id), 0, 0, 0};
    return static_cast<size_t>(std::search(b.begin(), b.end(), std::begin(ref), std::end(ref)) - b.begin());
}

// Offset of the ArraySinglePrimitive record behind the hero's Spells (object 4, eight Int32).
size_t SpellsArray(const Nrbf::Bytes& b) {
    // One type byte and four id bytes come before the length, so the length is at offset 5, where
    // the two-billion case writes.
    const uint8_t head[] = {15, 4, 0, 0, 0, 8, 0, 0, 0, 8};
    return static_cast<size_t>(std::search(b.begin(), b.end(), std::begin(head), std::end(head)) - b.begin());
}

// Each array's one element is the next array record itself, written in place, and the innermost
// has length 0; the depth is in the records, not in references.
Nrbf::Bytes NestedArrays(int levels) {
    StreamBytes s;
    s.Header();
    for (int i = 1; i <= levels; ++i) s.ObjectArray(i, i == levels ? 0 : 1);
    return s.End().bytes;
}

// These arrays are all top-level records, each holding a reference to the next and the last a
// null, so the depth appears only when references are followed.
Nrbf::Bytes ChainedArrays(int count) {
    StreamBytes s;
    s.Header();
    for (int i = 1; i <= count; ++i) {
        s.ObjectArray(i, 1);
        if (i == count)
            s.U8(10);
        else
            s.U8(9).I32(i + 1);
    }
    return s.End().bytes;
}

// The same chain written leaf first: each array is reached only after the one it refers to.
Nrbf::Bytes ChainedArraysLeafFirst(int count) {
    // Object 1 ends the chain with a null. Object 65 is the first with more than 64 arrays in its
    // chain, itself included, and the expected message names it.
    StreamBytes s;
    s.Header();
    for (int i = 1; i <= count; ++i) {
        s.ObjectArray(i, 1);
        if (i == 1)
            s.U8(10);
        else
            s.U8(9).I32(i - 1);
    }
    return s.End().bytes;
}

// One row of the table. The stream is a function rather than bytes, so golden files are read when
// the test runs and not while the static table is built.
struct Case {
    const char* what;
    std::function<Nrbf::Bytes()> stream;
    const char* expected;   // part of the message
    bool asPlayer = false;  // read as PlayerDatas instead of QuestDatas
};

// Two billion nulls and then an element: those nulls are cells of the array that would all be stored.
Nrbf::Bytes NullsBeforeAnElement() {
    // The length is one more than the run, so the run fits and the refusal has to come from the
    // size limit, not from the overrun check.
    return StreamBytes().Header().ObjectArray(1, 2000000001).U8(14).I32(2000000000).U8(9).I32(1).End().bytes;
}

// Offsets count from a landmark. In the header, byte 1 starts the root id and byte 9 the major
// version; the byte before a string is its length, where 0x7F claims 127 bytes. Object 3 holds the
// reference to object 4, so changing that id to 3 makes the cycle.
const Case kCases[] = {
    {"empty", [] { return Nrbf::Bytes{}; }, "empty stream"},
    {"not a stream",
     [] {
         return Nrbf::Bytes{'h', 'e', 'l', 'l', 'o'};
     },
     "no header record"},
    {"format version", [] { return Quest([](auto& b) { PutI32(b, 9, 2); }); },
     "unsupported format version 2.0"},
    {"truncated", [] { return Quest([](auto& b) { b.resize(230); }); },
     "truncated stream: 4 bytes needed, 2 left"},
    {"bytes after the end", [] { return Quest([](auto& b) { b.push_back(0); }); }, "1 bytes after the end"},
    {"flipped record byte", [] { return Quest([](auto& b) { b[QuestValues(b) + 9] = 42; }); },
     "at byte 192: an unknown record type (42) where a value belongs"},
    {"boolean neither 0 nor 1", [] { return Quest([](auto& b) { b[QuestValues(b)] = 7; }); },
     "QuestDatas.Finished: Boolean value 7 is neither 0 nor 1"},
    {"string past the end", [] { return Quest([](auto& b) { b[Find(b, "Enemies/") - 1] = 0x7F; }); },
     "string of 127 bytes runs past the end"},
    {"member count of two billion",
     [] { return Quest([](auto& b) { PutI32(b, Find(b, "QuestDatas") + 10, 2000000000); }); },
     "member count of 2000000000 runs past the end"},
    {"array length of two billion",
     [] { return Player([](auto& b) { PutI32(b, SpellsArray(b) + 5, 2000000000); }); },
     "array length of 2000000000 runs past the end", true},
    {"list size past its array",
     [] { return Player([](auto& b) { PutI32(b, Find(b, "_version") + 8 + 6 + 5, 9); }); },
     "PlayerDatas.Spells: list size 9 outside its backing array of 8", true},
    {"reference to a missing object", [] { return Player([](auto& b) { PutI32(b, RefTo(b, 3) + 1, 99); }); },
     "refers to object 99, which the stream does not contain", true},
    {"reference out of range", [] { return Player([](auto& b) { PutI32(b, RefTo(b, 3) + 1, 1 << 30); }); },
     "reference 1073741824 is out of range", true},
    {"reference cycle", [] { return Player([](auto& b) { PutI32(b, RefTo(b, 4) + 1, 3); }); },
     "reference cycle: object 3 refers back to object 3", true},
    {"root missing", [] { return Quest([](auto& b) { PutI32(b, 1, 2); }); }, "the root object 2 is missing"},
    {"object defined twice", [] { return Quest([](auto& b) { PutI32(b, QuestValues(b) + 10, 1); }); },
     "object 1 defined twice"},
    {"library not defined", [] { return Quest([](auto& b) { PutI32(b, QuestValues(b) - 4, 5); }); },
     "library 5 is not defined"},
    {"text not UTF-8", [] { return Quest([](auto& b) { b[Find(b, "Enemies/")] = 0xC0; }); },
     "string is not valid UTF-8"},
    {"class name", [] { return Player([](auto& b) { b[Find(b, "PlayerDatas") + 10] = 'z'; }); },
     "PlayerDatas: expected class PlayerDatas, found class PlayerDataz", true},
    {"member name", [] { return Player([](auto& b) { b[Find(b, "Mana") + 2] = 'm'; }); },
     "member 3 is named \"Mama\", expected \"Mana\"", true},
    {"member type", [] { return Quest([](auto& b) { b[QuestValues(b) - 4 - 2] = 11; }); },
     "QuestDatas.QuestPosX: declared as Single, expected Int32"},
    {"another record", [] { return ReadBytes(VectorPath("0Quest.dat")); },
     "expected class PlayerDatas, found class QuestDatas", true},
    {"run of nulls outside an array",
     [] {
         Nrbf::Bytes b = ReadBytes(VectorPath("1Quest_nullboss.dat"));
         // Byte 192 is a member's record byte; 13 makes it a run of nulls, which has a meaning
         // only among array elements.
         b[192] = 13;
         return b;
     },
     "a run of nulls outside an array"},
    {"objects nested too deep", [] { return NestedArrays(80); }, "objects nested deeper than 64"},
    {"references nested too deep", [] { return ChainedArrays(80); }, "references nested deeper than 64"},
    {"references nested too deep leaf first", [] { return ChainedArraysLeafFirst(80); },
     "references nested deeper than 64 below object 65"},
    {"run of nulls past the array",
     [] { return StreamBytes().Header().ObjectArray(1, 3).U8(13).U8(5).End().bytes; },
     "a run of 5 nulls overruns the array"},
    {"two billion nulls before an element", NullsBeforeAnElement,
     "more values than a stream of this size can hold"},
    {"array with lower bounds",
     [] { return StreamBytes().Header().U8(7).I32(1).U8(3).I32(1).I32(1).I32(0).U8(2).U8(10).End().bytes; },
     "arrays with lower bounds are not supported"},
    {"primitive at the top level", [] { return StreamBytes().Header().U8(8).U8(8).I32(5).End().bytes; },
     "a MemberPrimitiveTyped record cannot stand at the top level"},
    {"root not a record", [] { return StreamBytes().Header().ObjectArray(1, 0).End().bytes; },
     "QuestDatas: expected class QuestDatas, found an array of object [0]"},
};

class MalformedTest : public testing::TestWithParam<Case> {};

// The expected part of the message is matched too, so a refusal for some other reason fails the
// test.
TEST_P(MalformedTest, IsRefusedWithAClearMessage) {
    const Case& c = GetParam();
    Nrbf::Bytes bytes = c.stream();
    std::string error;
    bool read = c.asPlayer ? PlayerDatas::Read(bytes, &error).has_value()
                           : QuestDatas::Read(bytes, &error).has_value();
    EXPECT_FALSE(read);
    EXPECT_NE(error.find(c.expected), std::string::npos) << "message: " << error;
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) {
                             // GoogleTest allows just letters, digits and underscores here and
                             // wants unique names: "text not UTF-8" becomes text_not_UTF_8, so two
                             // descriptions must not differ in punctuation alone.
                             std::string name = param.param.what;
                             for (char& c : name) {
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

TEST(MalformedTest, ALibraryOtherThanTheOneSetIsRefused) {
    Nrbf::Bytes bytes = ReadBytes(VectorPath("0Quest.dat"));
    std::string error;
    // The stream is undamaged; the library name passed in is the sole reason for refusal.
    Nrbf::Options other{"OtherRecords, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null"};
    EXPECT_FALSE(QuestDatas::Read(bytes, &error, other));
    EXPECT_NE(error.find("belongs to library \"GameRecords, Version=1.0.0.0"), std::string::npos) << error;
}

// R must be the class stored in the file, since with another class every read would be refused and
// the loops would prove nothing. A file of 1000 bytes takes 2000 reads, so short files suit it.
template <class R>
void EveryTruncationAndFlipFailsCleanly(const char* file) {
    const Nrbf::Bytes bytes = ReadBytes(VectorPath(file));
    // n stops one short of the full size, so losing just the final byte must be refused too; n = 0
    // is the empty stream.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::string error;
        Nrbf::Bytes cut(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(n));
        ASSERT_FALSE(R::Read(cut, &error)) << file << " cut to " << n << " bytes";
        ASSERT_FALSE(error.empty());
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A fresh copy keeps the damage to one byte, and the XOR changes all eight of its bits:
        // 0x0A becomes 0xF5.
        Nrbf::Bytes flipped = bytes;
        flipped[i] ^= 0xFF;
        std::string error;
        std::optional<R> record = R::Read(flipped, &error);
        // A flip inside a value reads as another value; anything else must say why it failed.
        if (!record) {
            ASSERT_FALSE(error.empty()) << file << " flipped at " << i;
        }
    }
}

TEST(MalformedTest, EveryTruncationAndFlipOfAnInventoryFailsCleanly) {
    EveryTruncationAndFlipFailsCleanly<InvDatas>("0Inventory.dat");
}

TEST(MalformedTest, EveryTruncationAndFlipOfAStageFailsCleanly) {
    EveryTruncationAndFlipFailsCleanly<StageDatas>("0_Stage_6.dat");
}

}  // namespace
