#pragma once
// Files for tests to work on: a scratch folder, a small tmpfs that fills up or turns read-only,
// and files read and written byte for byte.

#include <string>
#include <string_view>

namespace quorvel::test {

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

// A tmpfs of `size` (mount's size option, e.g. "16k") mounted on a folder of its own. Mounting
// needs root (CAP_SYS_ADMIN); when it is not possible, Mounted() is false and Reason() says why.
class SmallTmpfs {
  public:
    explicit SmallTmpfs(std::string_view size = "16k");
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& Reason() const { return m_reason; }
    const std::string& Path() const { return m_dir.Path(); }
    std::string File(std::string_view name) const { return m_dir.File(name); }
    // Writes filler into `name` until the file system reports that it is full.
    void Fill(std::string_view name) const;
    // Mounts it again read-only; false (and Reason() says why) when that fails.
    bool RemountReadOnly();

  private:
    TempDir m_dir;
    bool m_mounted = false;
    std::string m_reason;
};

std::string ReadBytes(const std::string& path);
// Replaces the file with `bytes`; throws when they cannot be written.
void WriteBytes(const std::string& path, std::string_view bytes);

}  // namespace quorvel::test
