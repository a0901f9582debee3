#pragma once
// The golden save streams and their JSON, read from the shared folder.
#include <fstream>
#include <string>

#include "platform/NrbfTypes.h"
#include "support/ReadAll.h"

inline std::string VectorPath(const std::string& file) {
    return std::string(STONECRAWL_SHARED_DIR) + "/nrbf-vectors/" + file;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return ReadAll(in);
}

inline Nrbf::Bytes ReadBytes(const std::string& path) {
    std::string text = ReadText(path);
    return Nrbf::Bytes(text.begin(), text.end());
}
