#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of a content file, which remembers where it was written.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string text;
    std::vector<Node> items;        // of a list, or the values of a map
    std::vector<std::string> keys;  // of a map, in the order written
    const std::string* file = nullptr;
    int line = 1;

    const Node* Find(std::string_view key) const;
    void Erase(std::string_view key);
    /// Lays `override` over this. Maps merge key by key, unless the override names a class of its own.
    void Merge(const Node& override);
    /// An empty map at the same place.
    Node EmptyMap() const { return {.kind = Kind::Map, .file = file, .line = line}; }
    /// What this is, for "expected ..., found ...".
    std::string Describe() const;
};

/// The mistakes found while content is loaded.
struct ErrorList {
    void Add(const Node& at, std::string_view path, std::string_view complaint);

    std::vector<std::string> lines;
};

/// Reads one YAML document without aliases or repeated keys. `file` must outlive the tree.
Node ParseYaml(const std::string& text, const std::string& file, ErrorList& errors);

}  // namespace engine
