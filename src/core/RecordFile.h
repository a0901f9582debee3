#pragma once
// One save record read from the data folder, with the one rule for damaged files: a file that
// cannot be read, or does not hold its record, is logged with the reason and set aside as
// name + ".corrupt" (savetool can still look at it, and the next save finds the name free), and the
// caller goes on as if there were no file. The other files of the slot are never touched.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/NrbfTypes.h"

namespace RecordFile {

// Logs "<what> eror:\n<name>: <reason>; kept as <name>.corrupt" and sets the file aside.
void Damaged(std::string_view name, std::string_view what, std::string_view reason);

// The record of the file, or nothing: when the file is missing (nothing logged) or damaged (see
// above). `damaged` tells the two apart for callers that care.
template <class R>
std::optional<R> Load(std::string_view name, std::string_view what, bool* damaged = nullptr) {
    if (damaged) *damaged = false;
    Files::ReadResult file = Files::ReadFile(name);
    if (file.status == Files::ReadResult::Status::Missing) return std::nullopt;
    std::string error = file.error;
    if (file.status == Files::ReadResult::Status::Read) {
        std::optional<R> record = R::Read(file.bytes, &error);
        if (record) return record;
    }
    if (damaged) *damaged = true;
    Damaged(name, what, error);
    return std::nullopt;
}

}  // namespace RecordFile
