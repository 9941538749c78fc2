#pragma once

#include "engine/storage/SaveFile.h"

namespace engine {

/// The save files under one folder, each cached once for all of its readers and writers.
class SaveStore {
public:
    static constexpr const char* kDefaultFile = "Saves/Default.save";

    explicit SaveStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The file at a path below the folder, read from disk on first use. It lives as long as the store.
    SaveFile& File(std::string_view path = kDefaultFile);

    /// Stores every file that has changes, those whose last store failed among them.
    void Flush();

private:
    std::filesystem::path _folder;
    std::map<std::filesystem::path, SaveFile> _files;
};

}  // namespace engine
