#include "tests/hostile/hostile_support.h"

#include <dirent.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace quorvel::hostile {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-hostile-XXXXXX");
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    }
    m_path = buffer.data();
}

TempDir::~TempDir() {
    std::error_code error;
    // Folders a test made unreadable are opened up first, so that they can be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(
             m_path, std::filesystem::directory_options::skip_permission_denied, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
    }
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(m_path, error);
}

SmallTmpfs::SmallTmpfs() {
    if (mount("tmpfs", m_dir.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k") == 0) {
        m_mounted = true;
    } else {
        m_reason = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
    }
}

SmallTmpfs::~SmallTmpfs() {
    if (m_mounted) {
        umount2(m_dir.Path().c_str(), MNT_DETACH);
    }
}

void SmallTmpfs::Fill(std::string_view name) const {
    std::ofstream out(m_dir.File(name), std::ios::binary);
    const std::string block(512, 'x');
    for (int i = 0; i < 1000 && out; ++i) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        out.flush();
    }
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string ListFolder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::string out;
    for (const std::string& name : names) {
        out += name + "\n";
    }
    return out;
}

bool IsRoot() {
    return geteuid() == 0;
}

model::MainModel StartedModel(std::string_view settings) {
    model::MainModel model([] { return Date{2024, 2, 29}; });
    model.LoadMaterials(ProfileFile::FromBytes(settings));
    return model;
}

std::string TextOf(const model::MainModel& model, std::string_view name) {
    const auto id = model::ParseControlName(name);
    if (!id) {
        throw std::invalid_argument("no control " + std::string(name));
    }
    return model.Text(*id).value_or("");
}

}  // namespace quorvel::hostile
