// The frames a dialog or a map is drawn in hide what lies under them: inside their rim every pixel
// is opaque, so no text or floor of the screen below shows through (the panel of every dialog and
// full-screen page, the mini-map's frame, the pick-up hint's bubble body).
#include <gtest/gtest.h>

#include <string>

#include "platform/Image.h"
#include "platform/Resources.h"

namespace {
struct Case {
    const char* art;
    int left, top, right, bottom;  // the face inside the rim, in pixels from the picture's corners
    float minAlpha;
};
}  // namespace

TEST(OpaqueFrames, TheirFacesHideWhatIsUnder) {
    Resources::Use(Resources::BuiltIn());
    Resources::ClearCache();
    const Case cases[] = {
        {"Art/UI/Panel", 28, 28, 28, 28, 1},
        {"Art/HUD/MapFrame", 30, 30, 30, 30, 1},
        // The hint's body, between its rims (the tail below it is left out).
        {"Art/Game/TutoBubble", 12, 12, 12, 40, 0.95f},
    };
    for (const Case& c : cases) {
        auto img = Resources::LoadImage(c.art);
        ASSERT_TRUE(img) << c.art;
        int seeThrough = 0;
        for (int y = c.bottom; y < img->Height() - c.top; ++y)  // y counts from the bottom row
            for (int x = c.left; x < img->Width() - c.right; ++x)
                seeThrough += img->GetPixel(x, y).a < c.minAlpha - 0.002f;
        EXPECT_EQ(seeThrough, 0) << c.art;
    }
    Resources::ClearCache();
}
