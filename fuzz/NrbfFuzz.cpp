// Feeds arbitrary bytes to the save-stream reader as every record class. Whatever reads must
// write, read back, and write the same bytes again, and its JSON form must load back the same;
// whatever does not read must say why.
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "actors/PlayerDatas.h"
#include "core/GlobalDatas.h"
#include "items/InvDatas.h"
#include "items/ItemsDatas.h"
#include "platform/NrbfJson.h"
#include "world/ChestDatas.h"
#include "world/ElementDatas.h"
#include "world/EnemyDatas.h"
#include "world/QuestDatas.h"
#include "world/StageDatas.h"

namespace {

[[noreturn]] void Fault(const char* record, const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s: %s\n", record, what, detail.c_str());
    std::abort();
}

template <class R>
void Exercise(Nrbf::ByteView bytes) {
    const char* name = R::ClassName.data();
    std::string error;
    std::optional<R> record = R::Read(bytes, &error);
    if (!record) {
        if (error.empty()) Fault(name, "refused without a message", "");
        return;
    }
    Nrbf::Bytes once = record->Write();
    std::optional<R> again = R::Read(once, &error);
    if (!again) Fault(name, "its own stream does not read back", error);
    if (again->Write() != once) Fault(name, "writing is not stable", "");
    std::string json = Nrbf::Json::Dump(*again);
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded()) Fault(name, "dump is not JSON", json);
    std::optional<R> loaded = Nrbf::Json::Load<R>(document["value"], &error);
    if (!loaded) Fault(name, "dump does not load", error);
    if (Nrbf::Json::Dump(*loaded) != json) Fault(name, "dump does not load the same", json);
}

}  // namespace

// Each input is read as the record its root names (any of the nine, nested ones too), or, when it
// names none, as a quest record that must refuse it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Nrbf::ByteView bytes(data, size);
    std::string error;
    std::optional<std::string> root = Nrbf::RootClassName(bytes, &error);
    if (!root) {
        if (error.empty()) Fault("stream", "refused without a message", "");
        return 0;
    }
    auto as = [&]<class R>(std::type_identity<R>) {
        if (*root != R::ClassName) return false;
        Exercise<R>(bytes);
        return true;
    };
    bool known = as(std::type_identity<GlobalDatas>{}) || as(std::type_identity<PlayerDatas>{}) ||
                 as(std::type_identity<QuestDatas>{}) || as(std::type_identity<InvDatas>{}) ||
                 as(std::type_identity<ItemsDatas>{}) || as(std::type_identity<StageDatas>{}) ||
                 as(std::type_identity<ElementDatas>{}) || as(std::type_identity<EnemyDatas>{}) ||
                 as(std::type_identity<ChestDatas>{});
    if (!known && QuestDatas::Read(bytes, &error))
        Fault("QuestDatas", "read a stream of another class", *root);
    return 0;
}
