/*
 * Instantiates the NRBF mapping for chest records here, so users of ChestDatas need only the
 * header's light NrbfTypes include.
 */
#include "world/ChestDatas.h"

#include "platform/NrbfMapping.h"

std::optional<ChestDatas> ChestDatas::Read(Nrbf::ByteView bytes, std::string* error,
                                           const Nrbf::Options& options) {
    return Nrbf::ReadRecord<ChestDatas>(bytes, error, options);
}

Nrbf::Bytes ChestDatas::Write(const Nrbf::Options& options) const {
    return Nrbf::WriteRecord(*this, options);
}
