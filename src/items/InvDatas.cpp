/*
 * Hands the inventory record to the shared NRBF mapping in both directions; no format rule is
 * coded here.
 */
#include "items/InvDatas.h"

#include "platform/NrbfMapping.h"

std::optional<InvDatas> InvDatas::Read(Nrbf::ByteView bytes, std::string* error,
                                       const Nrbf::Options& options) {
    return Nrbf::ReadRecord<InvDatas>(bytes, error, options);
}

Nrbf::Bytes InvDatas::Write(const Nrbf::Options& options) const {
    return Nrbf::WriteRecord(*this, options);
}
