// The rewarded video's cycle, for the whole game scene whether the shop is open or not: request,
// loaded (the button lights up), shown, paid once, closed, requested again.
#include <string>

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "platform/Ads.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "shop/Shop.h"

void Shop::CreateAndLoadRewardedAd() {
    const std::string unit = Settings::GetString(Ads::AdUnitKey, Ads::DefaultAdUnit);
    // The video that just closed is still delivering that event: kept until the next request.
    retired_ = std::move(rewardedAd);
    rewardedAd = Ads::CreateRewarded(unit);
    rewardedAd->OnAdLoaded = [this] { HandleRewardedAdLoaded(); };
    rewardedAd->OnUserEarnedReward = [this] { HandleUserEarnedReward(); };
    rewardedAd->OnAdClosed = [this] { HandleRewardedAdClosed(); };
    // Personalised advertising only with the player's consent.
    AdRequest request;
    request.AddExtra("npa", GlobalVars::Privacy ? "0" : "1");
    rewardedAd->LoadAd(request);
}

void Shop::WatchVideo() {
    if (VideoReady && rewardedAd) rewardedAd->Show();
}

bool Shop::VideoShowing() const {
    return rewardedAd && rewardedAd->IsShowing();
}

void Shop::HandleRewardedAdLoaded() {
    VideoReady = true;
}

void Shop::HandleUserEarnedReward() {
    // Paid once per view: a late or repeated callback finds the flag cleared.
    if (!VideoReady || !Hero()) return;
    Hero()->AddGold(VideoGold);
    VideoReady = false;
    Log::Write("Shop: video watched, +" + std::to_string(VideoGold) + " gold");
}

void Shop::HandleRewardedAdClosed() {
    CreateAndLoadRewardedAd();
}
