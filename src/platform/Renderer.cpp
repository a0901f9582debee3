#include "platform/Renderer.h"

#include <array>

#include "platform/Log.h"

namespace {
// Back to front. Upper walls stand behind the actors, bottom walls ("Roof") in front of them.
constexpr std::array<const char*, 7> kLayers = {"Default", "Floors", "Walls", "Sprites",
                                                "Roof",    "Menus",  "GUI"};
}  // namespace

namespace SortingLayers {
int IndexOf(const std::string& name) {
    for (size_t i = 0; i < kLayers.size(); ++i)
        if (name == kLayers[i]) return static_cast<int>(i);
    Log::Once("Sorting layer unknown, drawn at the back: " + name);
    return 0;
}
const char* NameOf(int index) {
    return index >= 0 && index < Count() ? kLayers[static_cast<size_t>(index)] : kLayers[0];
}
int Count() {
    return static_cast<int>(kLayers.size());
}
}  // namespace SortingLayers

int Renderer::LayerIndex() const {
    if (sortingLayer != cachedLayer_) {
        cachedLayer_ = sortingLayer;
        cachedIndex_ = SortingLayers::IndexOf(sortingLayer);
    }
    return cachedIndex_;
}

bool Renderer::DrawsBefore(const Renderer& a, const Renderer& b) {
    const int la = a.LayerIndex(), lb = b.LayerIndex();
    if (la != lb) return la < lb;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.byDepth && b.byDepth && a.depth != b.depth) return a.depth > b.depth;
    return a.creationIndex < b.creationIndex;
}

void Renderer::Describe(Fields& f) {
    f.Field("layer", sortingLayer);
    f.Field("order", sortingOrder);
    f.Field("color", color);
    f.Field("enabled", enabled);
}
