#pragma once
// The local rewarded-video backend of the desktop build: no network, no SDK. A load answers after
// a short delay (or fails, when the settings say so); a show puts a clip of the game's own pictures
// over the whole screen for five seconds, with a countdown and a close button. Watching to the end
// pays; the close button, or the settings' early close, ends it without pay. Its timing runs in a
// behaviour of its own, so its events come from inside a frame on the main thread.
#include <memory>
#include <string_view>

#include "platform/Ads.h"

namespace LocalAds {
std::unique_ptr<RewardedAd> Create(std::string_view adUnitId);
}
