#pragma once
// The base of every actor the hero can tap or touch: the hero, enemies, minions, town actors, chests
// and items on the floor. Its kind decides what the hero does on reaching it, and Action() is what
// happens then. The kind is typed; its spelling (Type()) is kept beside it for the templates, the
// saves and the object names, and both change together, only through the setters.
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "world/SpriteKind.h"

class Sprite : public Behaviour {
public:
    COMPONENT(Sprite)

    SpriteKind Kind() const { return kind_; }
    // "Enemy", "Chest"..., an item's type ("Sword", "Gold"...), "" for an actor of no kind.
    const std::string& Type() const { return type_; }
    // Any kind but Item, which only an item sets on itself (passing it here changes nothing).
    void SetKind(SpriteKind kind);

    virtual void Action() {}
    // "Type" names the kind; a name that is none is refused (the template loader logs it).
    void Describe(Fields& f) override;
    // World position of the actor's object (its offset from the hero).
    Vec3 Position() const;

protected:
    void SetItemType(std::string_view name);

private:
    SpriteKind kind_ = SpriteKind::None;
    std::string type_;
};
