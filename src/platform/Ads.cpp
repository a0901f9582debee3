#include "platform/Ads.h"

#include "platform/backend/LocalAds.h"

namespace {
Ads::Backend& Current() {
    static Ads::Backend backend;
    return backend;
}
}  // namespace

namespace Ads {
std::unique_ptr<RewardedAd> CreateRewarded(std::string_view adUnitId) {
    if (Current()) return Current()(adUnitId);
    return LocalAds::Create(adUnitId);
}

void SetBackend(Backend backend) {
    Current() = std::move(backend);
}
}  // namespace Ads
