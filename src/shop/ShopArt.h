#pragma once
// The shop's own pictures (drawn by tools/artgen/ShopArt.cpp). The buttons carry pictograms instead
// of words, the same in every language; the tutorial bubble says what each one does.
#include "platform/Math.h"
#include "ui/UiArt.h"

namespace ShopArt {
inline constexpr const char* Buy = "Art/Shop/Buy";          // + "Pressed": a coin going into the bag
inline constexpr const char* Sell = "Art/Shop/Sell";        // a coin coming out of it
inline constexpr const char* SellAll = "Art/Shop/SellAll";  // a heap of coins
inline constexpr const char* PressedSuffix = "Pressed";
inline constexpr const char* Star = "Art/Shop/Star";  // the favourite mark, set
inline constexpr const char* StarEmpty = "Art/Shop/StarEmpty";
inline constexpr const char* Expensive = "Art/Shop/Expensive";  // a barred coin: not enough gold
inline constexpr const char* Coin = "Art/Shop/Coin";
inline constexpr const char* Video = "Art/Shop/Video";  // the video button's play sign
inline constexpr const char* CoinSound = "Sounds/Coin";
// The screen's texts, the gold of the labels.
inline Color TextColor() {
    return {UiArt::LabelR, UiArt::LabelG, UiArt::LabelB, 1};
}
}  // namespace ShopArt
