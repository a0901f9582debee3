/*
 * Checks a frame-stepped action queue by ticking it in a loop and recording the frame at which
 * queued lambdas run.
 */
#include <gtest/gtest.h>

#include "platform/Sequence.h"

TEST(Sequence, WaitActsThatManyFramesLater) {
    Sequence s;
    int fadedAt = -1, actedAt = -1, frame = 0;
    s.Then([&] { fadedAt = frame; }).Wait(0.8f).Then([&] { actedAt = frame; });
    // The lambdas capture frame by reference, so they record its value at the tick that runs them;
    // 40 caps the loop.
    for (frame = 0; frame < 40 && s.Tick(); ++frame) {
    }
    EXPECT_EQ(fadedAt, 0);
    EXPECT_EQ(actedAt, 24);  // 0.8 s at 30 frames per second
    EXPECT_TRUE(s.Finished());
}

TEST(Sequence, LeadingWaitCountsFramesAfterTheCurrentOne) {
    Sequence s;
    int actedAt = -1, frame = 0;
    s.WaitFrames(3).Then([&] { actedAt = frame; });
    for (frame = 0; frame < 10 && s.Tick(); ++frame) {
    }
    EXPECT_EQ(actedAt, 3);
}

TEST(Sequence, CancelFromInsideAnActionStopsTheRest) {
    Sequence s;
    int ran = 0;
    s.Then([&] { ++ran, s.Cancel(); }).Then([&] { ++ran; });
    EXPECT_FALSE(s.Tick());
    EXPECT_EQ(ran, 1);
}
