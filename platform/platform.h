#pragma once
// File and encoding I/O, the only place besides the window that touches the system: reading a
// whole file, the settings file on top of it, the code page 932 converter on iconv, the
// environment and the installed place of the program, and the one writer of a saved file,
// shared by the window and the batch tool. The libraries above take
// bytes in and give text out; these functions hand them the bytes.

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

}  // namespace quorvel
