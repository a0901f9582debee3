#include "core/RecordFile.h"

namespace RecordFile {

void Damaged(std::string_view name, std::string_view what, std::string_view reason) {
    const std::string file(name);
    const bool kept = Files::SetAside(name);
    Log::Write(std::string(what) + " eror:\n" + file + ": " + std::string(reason) +
               (kept ? "; kept as " + file + ".corrupt" : "; it could not be kept aside"));
}

}  // namespace RecordFile
