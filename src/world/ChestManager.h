#pragma once
// A chest on the floor of a stage: big (guarded by a champion) or small (on a wall, sometimes
// trapped). Opening spills its content; this class knows its facing, size and open state and its
// part of the stage file.
#include <string>

#include "world/Sprite.h"

class Board;
struct ChestDatas;

class ChestManager : public Sprite {
public:
    COMPONENT(ChestManager)
    bool Open = false;
    int Dir = 1;
    std::string Size;

    void Init(int ChestType, int Direction);
    // The sprite's world bounds: minimum corner and size.
    Rect GetBounds() const;
    // The board it stands on, which hands itself over when it places or loads the chest.
    void SetBoard(Board& board) { board_ = &board; }
    // Opens the chest when the hero reaches it; its sound and what falls out are the board's
    // chestContent.
    void Action() override;
    void OpenChest();
    bool IsOpen() const { return Open; }
    bool IsBig() const;
    ChestDatas Save() const;
    void Load(const ChestDatas& Chest);

private:
    // The chest is a child of the board's holder, removed with it before the board goes.
    Board* board_ = nullptr;
};
