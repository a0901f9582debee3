#pragma once
// What every widget shares: a box on the screen (ScreenBox), the sorting layer and order its
// pictures and texts are drawn at, and whether it can be seen (and so pressed) now. Widgets are
// behaviours on their own scene objects, normally children of a panel's object, so they show and
// hide with it; the pictures and texts are renderers the widget adds to its object.
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Image.h"
#include "ui/ScreenBox.h"

class UiImage;
class TextBox;

class Widget : public Behaviour {
public:
    ScreenBox box;
    std::string layer = "GUI";
    // Sorting order of the widget's back picture; its other parts go one or two above.
    int order = 20;

    void Describe(Fields& f) override;
    void Awake() override;
    void LateUpdate() override { Sync(); }

    Rect Area() const { return box.OnScreen(); }
    // Alive, enabled and on an active object.
    bool Visible() const;
    bool Contains(Vec2 screenPoint) const { return Visible() && Area().Contains(screenPoint); }
    // Places the widget's renderers after a change of box, state or screen size (every frame too).
    virtual void Sync() {}

protected:
    UiImage* AddImage(int orderAbove);
    TextBox* AddText(int orderAbove);
    static std::shared_ptr<SpriteAsset> Load(std::string_view path);

private:
    std::string anchor_;
};
