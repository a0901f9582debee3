#pragma once
// The rewarded-video advertising service: the seam where an advertising SDK plugs in. Game code
// creates a video for an ad unit, subscribes to its events, loads it with a request and shows it once
// loaded. Every event is delivered on the main thread, from inside a frame, whatever thread the
// service itself works on; a handler may create and load the next video.
//
// The desktop build has a local backend (backend/LocalAds): it "loads" after a short delay and shows
// a 5-second clip the game draws itself, with a countdown and a close button. Settings tell it to
// fail (see docs/engine.md), so the game's handling of "no video" and "closed early" can be tested.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a load asks for beyond the ad unit: extra key/value pairs ("npa" = "1": no personalised ads).
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;
    AdRequest& AddExtra(std::string key, std::string value) {
        extras.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    std::string Extra(std::string_view key) const {
        for (const auto& [k, v] : extras)
            if (k == key) return v;
        return {};
    }
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    std::function<void()> OnAdLoaded;
    std::function<void()> OnAdFailedToLoad;
    // The viewer watched long enough to be paid.
    std::function<void()> OnUserEarnedReward;
    // The video is gone from the screen, after a reward or without one.
    std::function<void()> OnAdClosed;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows a loaded video; nothing otherwise.
    virtual void Show() = 0;
    virtual bool IsShowing() const = 0;
    const std::string& AdUnitId() const { return adUnit_; }
    const AdRequest& LastRequest() const { return request_; }

protected:
    explicit RewardedAd(std::string adUnit) : adUnit_(std::move(adUnit)) {}
    std::string adUnit_;
    AdRequest request_;
};

namespace Ads {
// A new rewarded video for an ad unit, from the backend in use (the local one unless replaced).
std::unique_ptr<RewardedAd> CreateRewarded(std::string_view adUnitId);
using Backend = std::function<std::unique_ptr<RewardedAd>(std::string_view adUnitId)>;
// An SDK's backend replaces the local one here; an empty one puts the local one back.
void SetBackend(Backend backend);
// The settings keys the local backend reads at each load and show.
inline constexpr std::string_view LocalFailKey = "AdsLocalFail";              // 1: every load fails
inline constexpr std::string_view LocalCloseAtKey = "AdsLocalCloseAt";        // N > 0: closed N frames in
inline constexpr std::string_view LocalLoadFramesKey = "AdsLocalLoadFrames";  // the load's delay
// The settings key of the rewarded ad unit's identifier, and the one used when it is not set.
inline constexpr std::string_view AdUnitKey = "RewardedAdUnit";
inline constexpr std::string_view DefaultAdUnit = "local-rewarded";
// The local clip's length: 5 seconds at the game's 30 frames a second.
inline constexpr int LocalClipFrames = 150;
}  // namespace Ads
