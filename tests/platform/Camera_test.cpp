#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Screen.h"

namespace {
struct Case {
    int width, height;
    float sx, sy;  // screen point
    float wx, wy;  // expected world point
};
}  // namespace

TEST(Camera, ScreenToWorldAtTwoAspectRatios) {
    const Case cases[] = {
        {1280, 720, 640, 360, 0, 0},         {1280, 720, 0, 0, -6.4f, 3.6f},
        {1280, 720, 1280, 720, 6.4f, -3.6f}, {1280, 720, 740, 310, 1, 0.5f},
        {960, 720, 0, 0, -4.8f, 3.6f},       {960, 720, 480, 360, 0, 0},
        {960, 720, 960, 540, 4.8f, -1.8f},   {1560, 720, 1560, 0, 7.8f, 3.6f},
    };
    Camera& cam = Camera::Fallback();
    cam.orthographicSize = 3.6f;
    for (const Case& c : cases) {
        Screen::SetLogicalSize(c.width, c.height);
        Vec3 w = cam.ScreenToWorld({c.sx, c.sy});
        EXPECT_NEAR(w.x, c.wx, 1e-4) << c.width << "x" << c.height << " at " << c.sx << "," << c.sy;
        EXPECT_NEAR(w.y, c.wy, 1e-4) << c.width << "x" << c.height << " at " << c.sx << "," << c.sy;
        Vec2 back = cam.WorldToScreen(w);
        EXPECT_NEAR(back.x, c.sx, 1e-3);
        EXPECT_NEAR(back.y, c.sy, 1e-3);
        EXPECT_NEAR(cam.Aspect(), static_cast<float>(c.width) / c.height, 1e-6);
    }
    Screen::SetLogicalSize(1280, 720);
}
