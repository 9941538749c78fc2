#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A fresh folder that is removed, with all it holds, when the test is over.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return _path; }

    /// Makes the folders on the way too.
    void Write(const std::filesystem::path& file, std::string_view text) const;
    /// Empty when the file is missing.
    std::string Read(const std::filesystem::path& file) const;

private:
    std::filesystem::path _path;
};

}  // namespace engine
