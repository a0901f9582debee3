#pragma once
// One chest of a stage file.
// Class name, member names, their order and their types are the file format: changing any of
// them makes existing files unreadable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/NrbfTypes.h"

struct ChestDatas {
    std::optional<std::string> Path;
    std::optional<std::string> Size;
    float PosX = 0;
    float PosY = 0;
    int32_t Dir = 0;
    bool IsOpen = false;

    static constexpr std::string_view ClassName = "ChestDatas";
    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("Path", self.Path);
        visit("Size", self.Size);
        visit("PosX", self.PosX);
        visit("PosY", self.PosY);
        visit("Dir", self.Dir);
        visit("IsOpen", self.IsOpen);
    }

    static std::optional<ChestDatas> Read(Nrbf::ByteView bytes, std::string* error,
                                          const Nrbf::Options& options = {});
    Nrbf::Bytes Write(const Nrbf::Options& options = {}) const;
    bool operator==(const ChestDatas&) const = default;
};
