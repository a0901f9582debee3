#pragma once
// A stage file of the golden vectors (written by a real .NET BinaryFormatter), read as the game reads
// one; none, with the reader's complaint in `error`, when it does not read.
#include <fstream>
#include <optional>
#include <string>

#include "platform/NrbfTypes.h"
#include "support/ReadAll.h"
#include "world/StageDatas.h"

inline std::optional<StageDatas> GoldenStage(const std::string& file, std::string* error) {
    std::ifstream in(std::string(STONECRAWL_SHARED_DIR) + "/nrbf-vectors/" + file, std::ios::binary);
    const std::string bytes = ReadAll(in);
    return StageDatas::Read(Nrbf::ByteView(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                            error);
}
