#pragma once
// The inventory screen as the inventory's model sees it. The screen (a panel of the interface)
// registers itself with the inventory; the model opens and closes it and tells it when the bag or
// the slots changed. Without a screen (tests, tools) the model works alone.
class InventoryView {
public:
    virtual void OpenScreen() = 0;
    virtual void CloseScreen() = 0;
    // Items moved, arrived or left: the cells and slots show them again.
    virtual void ContentChanged() = 0;

protected:
    ~InventoryView() = default;
};
