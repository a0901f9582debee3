/*
 * Passes the hero's record to the NRBF mapping templates and back, so their header stays out of
 * PlayerDatas.h.
 */
#include "actors/PlayerDatas.h"

#include "platform/NrbfMapping.h"

std::optional<PlayerDatas> PlayerDatas::Read(Nrbf::ByteView bytes, std::string* error,
                                             const Nrbf::Options& options) {
    return Nrbf::ReadRecord<PlayerDatas>(bytes, error, options);
}

Nrbf::Bytes PlayerDatas::Write(const Nrbf::Options& options) const {
    return Nrbf::WriteRecord(*this, options);
}
