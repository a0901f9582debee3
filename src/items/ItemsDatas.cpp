#include "items/ItemsDatas.h"

#include "platform/NrbfMapping.h"

std::optional<ItemsDatas> ItemsDatas::Read(Nrbf::ByteView bytes, std::string* error,
                                           const Nrbf::Options& options) {
    return Nrbf::ReadRecord<ItemsDatas>(bytes, error, options);
}

Nrbf::Bytes ItemsDatas::Write(const Nrbf::Options& options) const {
    return Nrbf::WriteRecord(*this, options);
}
