#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Reader;

/// A recorded sound. Content names it by its file without ".ogg", such as sounds/coin.
class AudioClip {
public:
    AudioClip() = default;
    /// Throws, naming the file, when it is missing or broken.
    explicit AudioClip(std::string name);

    void Read(const Reader& reader);

    bool empty() const { return _name.empty(); }
    const std::string& name() const { return _name; }
    std::filesystem::path file() const;
    float length() const { return _length; }

private:
    std::string _name;
    float _length = 0;  // seconds
};

}  // namespace engine
