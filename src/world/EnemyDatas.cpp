/*
 * Converts enemy records to and from NRBF bytes through the mapping templates, with
 * EnemyDatas::Members supplying the fields.
 */
#include "world/EnemyDatas.h"

#include "platform/NrbfMapping.h"

std::optional<EnemyDatas> EnemyDatas::Read(Nrbf::ByteView bytes, std::string* error,
                                           const Nrbf::Options& options) {
    return Nrbf::ReadRecord<EnemyDatas>(bytes, error, options);
}

Nrbf::Bytes EnemyDatas::Write(const Nrbf::Options& options) const {
    return Nrbf::WriteRecord(*this, options);
}
