#pragma once
// One decor piece of a stage file.
// Class name, member names, their order and their types are the file format: changing any of
// them makes existing files unreadable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/NrbfTypes.h"

struct ElementDatas {
    std::optional<std::string> Path;
    int32_t EltNb = 0;
    float PosX = 0;
    float PosY = 0;
    std::optional<std::string> Layer;
    int32_t Order = 0;

    static constexpr std::string_view ClassName = "ElementDatas";
    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("Path", self.Path);
        visit("EltNb", self.EltNb);
        visit("PosX", self.PosX);
        visit("PosY", self.PosY);
        visit("Layer", self.Layer);
        visit("Order", self.Order);
    }

    static std::optional<ElementDatas> Read(Nrbf::ByteView bytes, std::string* error,
                                            const Nrbf::Options& options = {});
    Nrbf::Bytes Write(const Nrbf::Options& options = {}) const;
    bool operator==(const ElementDatas&) const = default;
};
