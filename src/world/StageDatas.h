#pragma once
// The record of a stage file (slot + "_Stage_" + stage + ".dat"): one visited stage as it was left.
// Class name, member names, their order and their types are the file format: changing any of
// them makes existing files unreadable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NrbfIntMatrix.h"
#include "platform/NrbfList.h"
#include "platform/NrbfTypes.h"
#include "world/ChestDatas.h"
#include "world/ElementDatas.h"
#include "world/EnemyDatas.h"

struct StageDatas {
    // Every reference member may be null in a file .NET wrote, and a list may hold null records;
    // the stage load decides what each null means (docs/saves.md).
    std::optional<Nrbf::List<std::optional<ElementDatas>>> Elements =
        Nrbf::List<std::optional<ElementDatas>>{};
    std::optional<Nrbf::List<std::optional<EnemyDatas>>> Enemies = Nrbf::List<std::optional<EnemyDatas>>{};
    std::optional<Nrbf::List<std::optional<ChestDatas>>> Chests = Nrbf::List<std::optional<ChestDatas>>{};
    float StartPosX = 0;
    float StartPosY = 0;
    float EndPosX = 0;
    float EndPosY = 0;
    float PreviousPosX = 0;
    float PreviousPosY = 0;
    int32_t PreviousStage = 0;
    int32_t Type = 0;
    int32_t GrilleNb = 0;
    int32_t SizeI = 0;
    int32_t SizeJ = 0;
    std::optional<Nrbf::IntMatrix> Map = Nrbf::IntMatrix{};
    std::optional<std::vector<bool>> GUITutos = std::vector<bool>{};
    std::optional<std::vector<bool>> INVTutos = std::vector<bool>{};
    std::optional<Nrbf::IntMatrix> MMAlpha;  // null in files of older versions

    static constexpr std::string_view ClassName = "StageDatas";
    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("Elements", self.Elements);
        visit("Enemies", self.Enemies);
        visit("Chests", self.Chests);
        visit("StartPosX", self.StartPosX);
        visit("StartPosY", self.StartPosY);
        visit("EndPosX", self.EndPosX);
        visit("EndPosY", self.EndPosY);
        visit("PreviousPosX", self.PreviousPosX);
        visit("PreviousPosY", self.PreviousPosY);
        visit("PreviousStage", self.PreviousStage);
        visit("Type", self.Type);
        visit("GrilleNb", self.GrilleNb);
        visit("SizeI", self.SizeI);
        visit("SizeJ", self.SizeJ);
        visit("Map", self.Map);
        visit("GUITutos", self.GUITutos);
        visit("INVTutos", self.INVTutos);
        visit("MMAlpha", self.MMAlpha);
    }

    static std::optional<StageDatas> Read(Nrbf::ByteView bytes, std::string* error,
                                          const Nrbf::Options& options = {});
    Nrbf::Bytes Write(const Nrbf::Options& options = {}) const;
    bool operator==(const StageDatas&) const = default;
};
