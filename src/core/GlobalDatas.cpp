#include "core/GlobalDatas.h"

#include "platform/NrbfMapping.h"

std::optional<GlobalDatas> GlobalDatas::Read(Nrbf::ByteView bytes, std::string* error,
                                             const Nrbf::Options& options) {
    return Nrbf::ReadRecord<GlobalDatas>(bytes, error, options);
}

Nrbf::Bytes GlobalDatas::Write(const Nrbf::Options& options) const {
    return Nrbf::WriteRecord(*this, options);
}
