#include "ui/StageDialog.h"

#include "core/GlobalVars.h"

StageDialog::StageDialog() {
    priority = PanelPriority::StageDialog;
    pausesWorld = true;
}

bool StageDialog::ManageKey(Key key) {
    if (key != Key::Escape || !IsOpen()) return false;
    Stay();
    return true;
}

void StageDialog::Stay() {
    Close();
    GlobalVars::ClearPause();
}

void StageDialog::Travel() {
    Close();
    GlobalVars::OpenPanel();
}

void StageDialog::Withdraw() {
    if (IsOpen()) Travel();
}
