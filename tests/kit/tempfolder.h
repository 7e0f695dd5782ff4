// A fresh folder of its own for one test, removed again at the end. Test programs run in
// parallel, so no two may share a fixed name.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "korvelin-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr)
            throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        path = tmpl;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string str() const { return path.string(); }
};

// A regular file at path that opens but fails every read: a link to this process's own memory,
// whose first page is never mapped.
inline void MakeUnreadableFile(const std::filesystem::path& path) {
    std::filesystem::create_symlink("/proc/self/mem", path);
}
