#include "FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace FileIo {
namespace {

std::string Reason(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string SizeRefusal(long long size) {
    if (size >= 0 && size <= MaxFileSize) return {};
    return "not a save file (size " + std::to_string(size) + " bytes)";
}

std::optional<Nrbf::Bytes> Read(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        *error = Reason("cannot open");
        return std::nullopt;
    }
    std::streamoff size = in.tellg();
    if (std::string why = SizeRefusal(size); !why.empty()) {
        *error = why;
        return std::nullopt;
    }
    Nrbf::Bytes bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        *error = Reason("cannot read");
        return std::nullopt;
    }
    return bytes;
}

bool WriteAtomic(const std::string& path, const Nrbf::Bytes& bytes, std::string* error) {
    std::string pattern = path + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) {
        *error = Reason("cannot create a temporary file beside " + path);
        return false;
    }
    auto fail = [&](const std::string& what) {
        *error = Reason(what);
        close(fd);
        unlink(name.data());
        return false;
    };
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("cannot write " + std::string(name.data()));
        done += static_cast<size_t>(n);
    }
    if (fsync(fd) != 0) return fail("cannot sync " + std::string(name.data()));
    if (fchmod(fd, 0644) != 0) return fail("cannot set the mode of " + std::string(name.data()));
    if (close(fd) != 0) {
        *error = Reason("cannot close " + std::string(name.data()));
        unlink(name.data());
        return false;
    }
    if (rename(name.data(), path.c_str()) != 0) {
        *error = Reason("cannot rename over " + path);
        unlink(name.data());
        return false;
    }
    int dir = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

}  // namespace FileIo
