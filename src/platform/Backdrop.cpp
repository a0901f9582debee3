#include "platform/Backdrop.h"

namespace {
const Renderer* held = nullptr;
}

void Backdrop::HoldUnder(const Renderer* screenBottom) {
    held = screenBottom;
}

const Renderer* Backdrop::Held() {
    return held;
}

void Backdrop::Clear() {
    held = nullptr;
}
