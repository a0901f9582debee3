#include "platform/Component.h"
#include "platform/Sequence.h"

Behaviour::~Behaviour() = default;

bool Behaviour::Receive(std::string_view name, const MessageArg& arg) {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return false;
    auto handler = it->second;  // the handler may replace itself
    handler(arg);
    return true;
}

Sequence& Behaviour::StartSequence() {
    sequences_.push_back(std::make_unique<Sequence>());
    return *sequences_.back();
}

void Behaviour::StopAllSequences() {
    // Cancel rather than clear: this may run from inside one of the sequences.
    for (auto& s : sequences_) s->Cancel();
}

bool Behaviour::HasRunningSequence() const {
    for (auto& s : sequences_)
        if (!s->Finished()) return true;
    return false;
}

void Behaviour::TickSequences() {
    if (sequences_.empty()) return;
    for (size_t i = 0; i < sequences_.size(); ++i) {
        Sequence* s = sequences_[i].get();
        if (!s->Finished() && IsAlive()) s->Tick();
    }
    std::erase_if(sequences_, [](const std::unique_ptr<Sequence>& s) { return s->Finished(); });
}
