#pragma once
// File and encoding I/O, the only place besides the window that touches the system: reading a
// whole file, the settings file on top of it, the code page 932 converter on iconv, the
// environment and the installed place of the program, and the one writer of a saved file,
// shared by the window and the batch tool. The libraries above take
// bytes in and give text out; these functions hand them the bytes.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "composition/composition.h"

namespace quorvel {

// The bytes of a regular file; no value when it is missing, unreadable or not a regular file.
std::optional<std::string> ReadRegularFile(const std::string& path);

// Code page 932 to UTF-8 through iconv; a byte sequence that does not decode becomes U+FFFD.
// One converter serves a whole file: opening it costs more than converting a short value, so it
// opens on the first call only. Without a converter on the system ASCII stays and every other
// byte becomes U+FFFD.
class Cp932Decoder {
  public:
    Cp932Decoder() = default;
    ~Cp932Decoder();
    Cp932Decoder(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(const Cp932Decoder&) = delete;

    std::string Decode(std::string_view cp932);

  private:
    bool m_opened = false;
    void* m_handle = nullptr;  // iconv_t once opened, (void*)-1 when no converter is available
};

// A settings file from its bytes, code page 932 decoded by Cp932Decoder.
ProfileFile ProfileFileFromBytes(std::string_view bytes);
// The same from a file; a file that is missing, unreadable or not a regular file reads as an
// empty profile.
ProfileFile LoadProfileFile(const std::string& path);

// The value of an environment variable; empty when it is not set.
std::string EnvironmentValue(const char* name);
// <prefix>/share of the running program, found from its own place (<prefix>/bin); empty when
// the program's place is unknown.
std::string InstalledDataDir();
// True when `path` names something that exists (a file, a folder, ...).
bool PathExists(const std::string& path);

// Replaces the file at `path` with `bytes`: writes a temporary file in the same folder, flushes
// it and renames it over the target, so the old file stays intact when anything fails. Returns
// the reason (Japanese, for the warning shown to the user) when the file could not be written.
std::optional<std::string> WriteFileReplacing(const std::string& path, std::string_view bytes);

// The same rule for a file that another writer makes (the PDF of a print engine): `write` gets the
// temporary file, created empty beside the target, as an open descriptor and by its name, and
// returns the reason when it could not write it. The file is then flushed and renamed over the
// target; on any failure it is removed and the old file stays.
using TemporaryFileWriter =
    std::function<std::optional<std::string>(int fd, const std::string& temporaryPath)>;
std::optional<std::string> WriteFileReplacing(const std::string& path,
                                              const TemporaryFileWriter& write);

// Makes the folder `path` and every missing folder above it, new ones private to the user
// (0700); the reason (Japanese) when one cannot be made.
std::optional<std::string> CreateFolders(const std::string& path);

// At most `limit` bytes of the regular file at `path`: a caller that needs to know whether the
// file is larger asks for one byte more than it takes. The reason (Japanese) when the file is
// missing, not a regular file or cannot be read.
struct FileBytes {
    std::optional<std::string> bytes;
    std::string reason;
};
FileBytes ReadFileUpTo(const std::string& path, std::size_t limit);

}  // namespace quorvel
