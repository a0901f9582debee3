// The reader's memory stays in proportion to the stream: counts of two billion, long runs of
// nulls and a long string shared by thousands of members are refused without large allocations.
// This program's operator new is replaced so the test can see every request.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "records/StreamBytes.h"
#include "records/VectorFiles.h"
#include "world/QuestDatas.h"
#include "world/StageDatas.h"

namespace {
std::atomic<bool> gTracking{false};
std::atomic<size_t> gLargest{0};
std::atomic<size_t> gTotal{0};

void* Allocate(size_t n) {
    if (gTracking.load(std::memory_order_relaxed)) {
        gTotal += n;
        size_t seen = gLargest.load();
        while (n > seen && !gLargest.compare_exchange_weak(seen, n)) {
        }
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(size_t n) {
    return Allocate(n);
}
void* operator new[](size_t n) {
    return Allocate(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

namespace {

struct Usage {
    size_t largest;
    size_t total;
    bool read;
    std::string error;
};

template <class R>
Usage Measure(const Nrbf::Bytes& bytes) {
    Usage usage{0, 0, false, {}};
    usage.error.reserve(256);
    gLargest = 0;
    gTotal = 0;
    gTracking = true;
    usage.read = R::Read(bytes, &usage.error).has_value();
    gTracking = false;
    usage.largest = gLargest;
    usage.total = gTotal;
    return usage;
}

// "A small multiple of the stream size", with room for the fixed tables of a tiny stream.
size_t Bound(const Nrbf::Bytes& bytes, size_t factor) {
    return factor * bytes.size() + (64 << 10);
}

Nrbf::Bytes SharedLongString() {
    StageDatas stage;
    std::string path(20000, 'x');
    for (int i = 0; i < 5000; ++i) stage.Elements->push_back(ElementDatas{path, i, 0, 0, "Floors", 0});
    return stage.Write();
}

TEST(AllocationTest, HostileStreamsAreRefusedWithinBounds) {
    const Nrbf::Bytes streams[] = {
        StreamBytes().Header().ObjectArray(1, 2000000000).U8(14).I32(2000000000).End().bytes,
        StreamBytes().Header().ObjectArray(1, 300000).U8(14).I32(300000).End().bytes,
        StreamBytes().Header().U8(15).I32(1).I32(2000000000).U8(8).End().bytes,
        StreamBytes().Header().U8(7).I32(1).U8(2).I32(2).I32(50000).I32(50000).U8(0).U8(8).End().bytes,
        StreamBytes().Header().U8(5).I32(1).U8(1).U8('A').I32(2000000000).End().bytes,
    };
    for (const Nrbf::Bytes& bytes : streams) {
        Usage usage = Measure<QuestDatas>(bytes);
        EXPECT_FALSE(usage.read);
        EXPECT_FALSE(usage.error.empty());
        EXPECT_LE(usage.largest, Bound(bytes, 16)) << usage.error;
        EXPECT_LE(usage.total, Bound(bytes, 32)) << usage.error;
    }
}

TEST(AllocationTest, AStringSharedByThousandsOfMembersIsNotCopiedWithoutLimit) {
    Nrbf::Bytes bytes = SharedLongString();
    ASSERT_LT(bytes.size(), 300000u);  // 5000 elements refer to one 20,000-byte string
    Usage usage = Measure<StageDatas>(bytes);
    EXPECT_FALSE(usage.read);
    EXPECT_NE(usage.error.find("far more memory"), std::string::npos) << usage.error;
    EXPECT_LE(usage.total, Bound(bytes, 32));
}

TEST(AllocationTest, TheSpareRoomOfAListTakesNoMemory) {
    // Two billion cells of a list's backing array are five bytes of the stream, and a list .NET
    // left that way is a record like any other.
    StageDatas stage;
    stage.Enemies->push_back(EnemyDatas{});
    stage.Enemies->StreamCapacity = 2000000000;
    Nrbf::Bytes bytes = stage.Write();
    Usage usage = Measure<StageDatas>(bytes);
    EXPECT_TRUE(usage.read) << usage.error;
    EXPECT_LE(usage.largest, Bound(bytes, 16));
    EXPECT_LE(usage.total, Bound(bytes, 32));
}

TEST(AllocationTest, TheLargestGoldenStageReadsWithinTheSameBounds) {
    Nrbf::Bytes bytes = ReadBytes(VectorPath("2_Stage_12_big.dat"));
    Usage usage = Measure<StageDatas>(bytes);
    EXPECT_TRUE(usage.read) << usage.error;
    EXPECT_LE(usage.largest, Bound(bytes, 16));
    EXPECT_LE(usage.total, Bound(bytes, 32));
}

}  // namespace
