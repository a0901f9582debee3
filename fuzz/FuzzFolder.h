#pragma once
// What the in-process loader targets share: a data folder of their own, emptied before each input,
// the game's log read back, and the checks every loader owes a damaged file. The folder lives on a
// memory file system when there is one: every save syncs what it writes, and on a disk the syncs
// alone would cost more than the load under test.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/NrbfTypes.h"

namespace fuzz {

// Prints the finding and aborts, so libFuzzer keeps the input.
[[noreturn]] void Fault(std::string_view target, const std::string& what);

// The bytes of a fuzz input as a file's content.
std::string Bytes(const uint8_t* data, size_t size);
// A file's content as the stream readers take it.
Nrbf::ByteView View(const std::string& bytes);

class Folder {
public:
    // Made fresh for this process and named after the target; it becomes the game's data folder.
    explicit Folder(std::string_view target);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::filesystem::path& Path() const { return dir_; }
    // Every file removed and the log started anew.
    void Clear();
    void Put(std::string_view name, const std::string& bytes) const;
    std::string Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    void Remove(std::string_view name) const;
    // Every regular file but the log, by name.
    std::map<std::string, std::string> Files() const;
    // What the game logged since the last Clear (or TakeLog), and the log started anew.
    std::string TakeLog();

private:
    std::filesystem::path dir_;
};

// A line of the log saying something was damaged, refused, left out or not written.
bool Complains(const std::string& log);
// The log says the loader refused the file of that name (and set it aside).
bool Refused(const std::string& log, std::string_view name);

// The rule for a file a loader reads: refused (its log says so) means set aside whole as
// name + ".corrupt" with the name left free; accepted means nothing set aside.
void CheckSetAside(std::string_view target, const Folder& folder, std::string_view name,
                   const std::string& input, bool refused);

}  // namespace fuzz
