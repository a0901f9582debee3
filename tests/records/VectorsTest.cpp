// Every golden stream reads, dumps to exactly its JSON, and writes back: byte for byte where .NET
// shared every equal string, and always to the same values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "actors/PlayerDatas.h"
#include "core/GlobalDatas.h"
#include "items/InvDatas.h"
#include "platform/NrbfJson.h"
#include "records/VectorFiles.h"
#include "world/QuestDatas.h"
#include "world/StageDatas.h"

namespace {

struct Outcome {
    std::string error;
    std::string json;        // dump of the stream read
    Nrbf::Bytes written;     // the record written again
    std::string rereadJson;  // dump of the written stream read again
    std::string loadedJson;  // dump of the record loaded from the golden JSON
};

template <class R>
Outcome RoundTrip(const Nrbf::Bytes& bytes, const std::string& goldenJson) {
    Outcome out;
    std::optional<R> record = R::Read(bytes, &out.error);
    if (!record) return out;
    out.json = Nrbf::Json::Dump(*record);
    out.written = record->Write();
    std::optional<R> again = R::Read(out.written, &out.error);
    if (again) out.rereadJson = Nrbf::Json::Dump(*again);
    nlohmann::json document = nlohmann::json::parse(goldenJson);
    std::optional<R> loaded = Nrbf::Json::Load<R>(document["value"], &out.error);
    if (loaded) out.loadedJson = Nrbf::Json::Dump(*loaded);
    return out;
}

struct Vector {
    const char* name;
    Outcome (*run)(const Nrbf::Bytes&, const std::string&);
    // .NET wrote one text twice as two strings ("Game/Chest0" in the big stage); the writer keeps
    // one string per text, so that stream comes out a few bytes shorter.
    bool byteForByte;
};

const Vector kVectors[] = {
    {"Stats", RoundTrip<GlobalDatas>, true},          {"Stats_empty", RoundTrip<GlobalDatas>, true},
    {"0Player", RoundTrip<PlayerDatas>, true},        {"1Player_nan", RoundTrip<PlayerDatas>, true},
    {"0Quest", RoundTrip<QuestDatas>, true},          {"2Quest_noboss", RoundTrip<QuestDatas>, true},
    {"1Quest_nullboss", RoundTrip<QuestDatas>, true}, {"0Inventory", RoundTrip<InvDatas>, true},
    {"1Inventory_empty", RoundTrip<InvDatas>, true},  {"0_Stage_6", RoundTrip<StageDatas>, true},
    {"1_Stage_-1_old", RoundTrip<StageDatas>, true},  {"2_Stage_12_big", RoundTrip<StageDatas>, false},
};

class VectorsTest : public testing::TestWithParam<Vector> {};

TEST_P(VectorsTest, ReadsDumpsAndWritesBack) {
    const Vector& v = GetParam();
    Nrbf::Bytes bytes = ReadBytes(VectorPath(std::string(v.name) + ".dat"));
    std::string golden = ReadText(VectorPath(std::string(v.name) + ".json"));
    ASSERT_FALSE(bytes.empty());
    Outcome out = v.run(bytes, golden);
    ASSERT_EQ(out.error, "");
    EXPECT_EQ(out.json, golden);
    EXPECT_EQ(out.rereadJson, golden);
    EXPECT_EQ(out.loadedJson, golden);
    if (v.byteForByte) {
        EXPECT_TRUE(out.written == bytes) << "the written stream differs from the golden one";
    }
}

INSTANTIATE_TEST_SUITE_P(Golden, VectorsTest, testing::ValuesIn(kVectors),
                         [](const testing::TestParamInfo<Vector>& param) {
                             std::string name = param.param.name;
                             for (char& c : name) {
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

TEST(VectorsTest, BigStageDiffersOnlyByTheStringDotNetWroteTwice) {
    Nrbf::Bytes bytes = ReadBytes(VectorPath("2_Stage_12_big.dat"));
    std::string error;
    std::optional<StageDatas> stage = StageDatas::Read(bytes, &error);
    ASSERT_TRUE(stage) << error;
    Nrbf::Bytes written = stage->Write();
    // The second "Game/Chest0" string record (1 + 4 + 1 + 11 bytes) becomes a 5-byte reference.
    const std::string_view text = "Game/Chest0";
    const size_t record = 1 + 4 + 1 + text.size();
    ASSERT_EQ(written.size(), bytes.size() - record + 5);
    auto first = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
    auto second = std::search(first + 1, bytes.end(), text.begin(), text.end());
    ASSERT_NE(second, bytes.end());
    auto at = (second - bytes.begin()) - 6;
    EXPECT_TRUE(std::equal(written.begin(), written.begin() + at, bytes.begin()));
    EXPECT_EQ(written[static_cast<size_t>(at)], 9);  // MemberReference
    auto tail = static_cast<ptrdiff_t>(bytes.size()) - (at + static_cast<ptrdiff_t>(record));
    EXPECT_TRUE(std::equal(written.end() - tail, written.end(), bytes.end() - tail));
}

}  // namespace
