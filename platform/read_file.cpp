// Reading a whole file, and the settings file on top of it.

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "platform/platform.h"

namespace quorvel {

std::optional<std::string> ReadRegularFile(const std::string& path) {
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

ProfileFile ProfileFileFromBytes(std::string_view bytes) {
    Cp932Decoder decoder;
    return ProfileFile::FromBytes(
        bytes, [&decoder](std::string_view cp932) { return decoder.Decode(cp932); });
}

ProfileFile LoadProfileFile(const std::string& path) {
    const std::optional<std::string> bytes = ReadRegularFile(path);
    return bytes ? ProfileFileFromBytes(*bytes) : ProfileFile();
}

}  // namespace quorvel
