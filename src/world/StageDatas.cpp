#include "world/StageDatas.h"

#include "platform/NrbfMapping.h"

std::optional<StageDatas> StageDatas::Read(Nrbf::ByteView bytes, std::string* error,
                                           const Nrbf::Options& options) {
    return Nrbf::ReadRecord<StageDatas>(bytes, error, options);
}

Nrbf::Bytes StageDatas::Write(const Nrbf::Options& options) const {
    return Nrbf::WriteRecord(*this, options);
}
