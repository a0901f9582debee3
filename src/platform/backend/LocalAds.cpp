#include "platform/backend/LocalAds.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Gui.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/World.h"

namespace {
// Frames a load takes unless the settings say otherwise: long enough to see the button greyed.
constexpr int kLoadFrames = 45;
// The clip changes scene every 1.25 s: four scenes in five seconds.
constexpr int kSceneFrames = 38;
constexpr int kScenes = 4;
// In front of everything, the fade included.
constexpr int kDepth = -2000;
constexpr float kClose = 96;   // the close button, the touch size
constexpr float kMargin = 24;  // from the screen's corner

std::shared_ptr<Image> Plain(Color c) {
    auto img = std::make_shared<Image>(1, 1);
    img->SetPixel(0, 0, c);
    return img;
}

std::shared_ptr<Image> Picture(const std::string& path, Color fallback) {
    auto img = Resources::LoadImage(path);
    return img ? img : Plain(fallback);
}

class LocalRewardedAd;

// The clip's clock and its drawing, on a scene object of its own.
class LocalAdClip : public Behaviour {
public:
    COMPONENT(LocalAdClip)
    LocalRewardedAd* ad = nullptr;
    void Update() override;
    void OnGUI() override;
};

class LocalRewardedAd : public RewardedAd {
public:
    explicit LocalRewardedAd(std::string_view unit) : RewardedAd(std::string(unit)) {}
    ~LocalRewardedAd() override {
        *alive_ = false;
        if (LocalAdClip* c = clip_.get()) {
            c->ad = nullptr;
            World::Current().Destroy(c->gameObject);
        }
    }

    void LoadAd(const AdRequest& request) override {
        request_ = request;
        loaded_ = false;
        fail_ = Settings::GetInt(Ads::LocalFailKey, 0) == 1;
        loadLeft_ = std::max(1, Settings::GetInt(Ads::LocalLoadFramesKey, kLoadFrames));
        Log::Write("Ads: loading " + adUnit_ + " (npa " + request.Extra("npa") + ")");
        EnsureClip();
    }
    bool IsLoaded() const override { return loaded_; }
    bool IsShowing() const override { return showing_; }
    void Show() override {
        if (!loaded_ || showing_) return;
        showing_ = true;
        shown_ = 0;
        closeTapped_ = false;
        closeAt_ = Settings::GetInt(Ads::LocalCloseAtKey, 0);
        EnsureClip();
    }

    // One frame of the clip's clock; the events go out last, since a handler may drop this video.
    void Tick() {
        if (loadLeft_ > 0 && --loadLeft_ == 0) {
            if (fail_) {
                Log::Write("Ads: no video for " + adUnit_);
                Fire(OnAdFailedToLoad);
            } else {
                loaded_ = true;
                Fire(OnAdLoaded);
            }
            return;
        }
        if (!showing_) return;
        ++shown_;
        if (Input::PointerPressed() && CloseRect().Contains(Input::PointerPosition())) closeTapped_ = true;
        const bool early = closeTapped_ || (closeAt_ > 0 && shown_ >= closeAt_);
        if (!early && shown_ < Ads::LocalClipFrames) return;
        showing_ = false;
        loaded_ = false;
        if (!early) {
            std::shared_ptr<bool> alive = alive_;
            Fire(OnUserEarnedReward);
            if (!*alive) return;
        }
        Fire(OnAdClosed);
    }

    void Draw() const {
        if (!showing_) return;
        const float W = static_cast<float>(Screen::Width()), H = static_cast<float>(Screen::Height());
        static const auto black = Plain({0, 0, 0, 1});
        static const auto white = Plain({1, 1, 1, 1});
        Gui::DrawTexture({0, 0, W, H}, black, {1, 1, 1, 1}, kDepth + 5);
        // The scene keeps its 16:9 shape, centred: bars on wider screens, cut sides on narrower.
        const int scene = std::min(kScenes - 1, shown_ / kSceneFrames);
        static std::array<std::shared_ptr<Image>, kScenes> scenes;
        auto& pic = scenes[static_cast<size_t>(scene)];
        if (!pic) pic = Picture("Art/Video/Scene" + std::to_string(scene), {0.1f, 0.1f, 0.2f, 1});
        const float sw = H * 16 / 9;
        Gui::DrawTexture({(W - sw) / 2, 0, sw, H}, pic, {1, 1, 1, 1}, kDepth + 4);
        // The seconds left in the top-left corner, the time run along the bottom.
        const int left = std::clamp((Ads::LocalClipFrames - shown_ + 29) / 30, 0, 5);
        static std::array<std::shared_ptr<Image>, 6> digits;
        auto& digit = digits[static_cast<size_t>(left)];
        if (!digit) digit = Picture("Art/Video/Count" + std::to_string(left), {1, 1, 1, 1});
        Gui::DrawTexture({kMargin, kMargin, 96, 96}, digit, {1, 1, 1, 1}, kDepth + 2);
        const float done = static_cast<float>(shown_) / Ads::LocalClipFrames;
        Gui::DrawTexture({0, H - 10, W, 10}, white, {0, 0, 0, 0.6f}, kDepth + 3);
        Gui::DrawTexture({0, H - 10, W * done, 10}, white, {0.96f, 0.78f, 0.3f, 1}, kDepth + 2);
        static const auto close = Picture("Art/Video/Close", {0.8f, 0.8f, 0.8f, 1});
        Gui::DrawTexture(CloseRect(), close, {1, 1, 1, 1}, kDepth + 1);
    }

private:
    Ref<LocalAdClip> clip_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool loaded_ = false, fail_ = false, showing_ = false, closeTapped_ = false;
    int loadLeft_ = 0, shown_ = 0, closeAt_ = 0;

    static Rect CloseRect() {
        return {static_cast<float>(Screen::Width()) - kMargin - kClose, kMargin, kClose, kClose};
    }
    // A scene switch takes the clip's object away with the scene: a new one for the next scene.
    void EnsureClip() {
        if (clip_) return;
        GameObject* o = World::Current().Create("LocalAdClip");
        auto* c = o->AddComponent<LocalAdClip>();
        c->ad = this;
        clip_ = c;
    }
    static void Fire(const std::function<void()>& event) {
        if (!event) return;
        std::function<void()> call = event;  // the handler may replace the one it was read from
        call();
    }
};

void LocalAdClip::Update() {
    if (ad) ad->Tick();
}

void LocalAdClip::OnGUI() {
    if (ad) ad->Draw();
}
}  // namespace

namespace LocalAds {
std::unique_ptr<RewardedAd> Create(std::string_view adUnitId) {
    return std::make_unique<LocalRewardedAd>(adUnitId);
}
}  // namespace LocalAds
