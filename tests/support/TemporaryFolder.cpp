/*
 * Creates a uniquely named folder under the system's temporary directory, reads and writes whole
 * files in it, and deletes the tree on destruction.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "minnow-XXXXXX";
    // mkdtemp overwrites the six X characters in place, so the name needs a writable buffer and is
    // final only after this call.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal reports failure without throwing a filesystem error out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << text;
}

std::string TemporaryFolder::Read(const std::filesystem::path& file) const {
    std::ostringstream text;
    text << std::ifstream(_path / file, std::ios::binary).rdbuf();
    return text.str();
}

}  // namespace engine
