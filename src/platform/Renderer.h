#pragma once
// Base of everything drawn: a sorting layer, an order within it, and a tint. The frame draws
// renderers by layer, then order, then (between two that stand on the board) the farther first, then
// creation.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class DrawTarget;
class Camera;

namespace SortingLayers {
// Index of a layer in drawing order (back to front); unknown names go to the back and are logged.
int IndexOf(const std::string& name);
const char* NameOf(int index);
int Count();
}  // namespace SortingLayers

class Renderer : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    Color color{1, 1, 1, 1};
    bool enabled = true;
    int creationIndex = 0;
    // Set for what stands on the board: the world height of the point it stands on (a building's front
    // cell, a hero's feet), so that two sprites of one order are drawn the farther (higher) first.
    bool byDepth = false;
    float depth = 0;

    // The frame's drawing order: true when `a` is drawn before (under) `b`.
    static bool DrawsBefore(const Renderer& a, const Renderer& b);

    int LayerIndex() const;
    void Describe(Fields& f) override;
    virtual void Draw(DrawTarget& target, const Camera& camera) = 0;
    // World box of what it draws; false when it draws nothing.
    virtual bool GetBounds(Bounds& out) const {
        (void)out;
        return false;
    }

private:
    mutable std::string cachedLayer_;
    mutable int cachedIndex_ = 0;
};
