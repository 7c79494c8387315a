#pragma once
// Fixtures for the hostile-input tests: scratch folders, a small full file system, files read
// byte for byte, and a window model started as the window starts.

#include <string>
#include <string_view>

#include "shell/model/main_model.h"

namespace quorvel::hostile {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(std::string_view name) const { return m_path + "/" + std::string(name); }

  private:
    std::string m_path;
};

// A 16 KiB tmpfs mounted on a folder of its own. Mounting needs root (CAP_SYS_ADMIN); when it is
// not possible, Mounted() is false and Reason() says why.
class SmallTmpfs {
  public:
    SmallTmpfs();
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& Reason() const { return m_reason; }
    const std::string& Path() const { return m_dir.Path(); }
    // Writes filler into `name` until the file system reports that it is full.
    void Fill(std::string_view name) const;

  private:
    TempDir m_dir;
    bool m_mounted = false;
    std::string m_reason;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);
// The names in a folder, sorted, without "." and "..".
std::string ListFolder(const std::string& path);
bool IsRoot();

// A model with the clock fixed to 2024-02-29 whose materials come from `settings`.
model::MainModel StartedModel(std::string_view settings);

// The text of a control, "" when it holds none.
std::string TextOf(const model::MainModel& model, std::string_view name);

// A settings file with two materials, as a designer's machine has it.
inline constexpr std::string_view kTwoMaterials =
    "[DENSITY]\r\nN=1\r\nDEN(0)=FC250 ねずみ鋳鉄   7.3\r\nDEN(1)=AC4C アルミ合金    2.7\r\n";

}  // namespace quorvel::hostile
