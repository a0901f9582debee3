#include "Commands.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "FileIo.h"
#include "RecordTypes.h"
#include "platform/NrbfJson.h"

namespace Commands {
namespace {

// Messages quote names found in the file: keep them on one line and free of terminal controls.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

int Failure(const std::string& file, const std::string& reason) {
    std::cerr << OneLine(file) << ": " << OneLine(reason) << "\n";
    return 1;
}

// Reads a save file as whatever record its root names; `use` receives the record.
template <class Use>
bool ReadAny(const std::string& file, const Nrbf::Options& options, std::string* error, Use&& use) {
    std::optional<Nrbf::Bytes> bytes = FileIo::Read(file, error);
    if (!bytes) return false;
    std::optional<std::string> className = Nrbf::RootClassName(*bytes, error);
    if (!className) return false;
    bool ok = false;
    bool known = WithRecordType(*className, [&]<class R>(std::type_identity<R>) {
        std::optional<R> record = R::Read(*bytes, error, options);
        if (record) {
            use(*record);
            ok = true;
        }
    });
    if (!known) *error = "class " + *className + " is not the record of a save file";
    return ok;
}

// The bytes a record wrote, read back as check reads them. Some values the writer takes make streams
// the reader refuses (a long run of nulls before an entry of a list costs more slots than the stream
// has bytes); such a file is never written, with the reason check would give for it.
template <class R>
std::optional<Nrbf::Bytes> WriteReadable(const R& record, const Nrbf::Options& options, std::string* error) {
    Nrbf::Bytes bytes = record.Write(options);
    if (std::string why = FileIo::SizeRefusal(static_cast<long long>(bytes.size())); !why.empty()) {
        *error = why;
        return std::nullopt;
    }
    if (!R::Read(bytes, error, options)) return std::nullopt;
    return bytes;
}

}  // namespace

int Dump(const std::string& file, const Nrbf::Options& options) {
    std::string error;
    std::string text;
    if (!ReadAny(file, options, &error, [&](const auto& record) { text = Nrbf::Json::Dump(record); }))
        return Failure(file, error);
    std::cout << text;
    return std::cout.flush() ? 0 : 1;
}

int Write(const std::string& json, const std::string& out, const Nrbf::Options& options) {
    std::ifstream in(json);
    if (!in) return Failure(json, "cannot open");
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        return Failure(json, e.what());
    }
    if (!document.is_object() || !document.contains("record") || !document["record"].is_string() ||
        !document.contains("value") || document.size() != 2)
        return Failure(json, "expected {\"record\": <class name>, \"value\": {...}}");
    std::string className = document["record"].get<std::string>();
    std::string error;
    std::optional<Nrbf::Bytes> bytes;
    bool known = WithRecordType(className, [&]<class R>(std::type_identity<R>) {
        std::optional<R> record = Nrbf::Json::Load<R>(document["value"], &error);
        if (record) bytes = WriteReadable(*record, options, &error);
    });
    if (!known) return Failure(json, "\"" + className + "\" is not the record of a save file");
    if (!bytes) return Failure(json, error);
    if (!FileIo::WriteAtomic(out, *bytes, &error)) return Failure(out, error);
    return 0;
}

int Copy(const std::string& file, const std::string& out, const Nrbf::Options& options) {
    std::string error;
    std::optional<Nrbf::Bytes> bytes;
    if (!ReadAny(file, options, &error,
                 [&](const auto& record) { bytes = WriteReadable(record, options, &error); }))
        return Failure(file, error);
    if (!bytes) return Failure(file, error);
    if (!FileIo::WriteAtomic(out, *bytes, &error)) return Failure(out, error);
    return 0;
}

int Check(const std::string& file, const Nrbf::Options& options) {
    std::string error;
    std::string className;
    if (!ReadAny(file, options, &error, [&]<class R>(const R&) { className = std::string(R::ClassName); }))
        return Failure(file, error);
    std::cout << OneLine(file) << ": valid " << className << "\n";
    return 0;
}

}  // namespace Commands
