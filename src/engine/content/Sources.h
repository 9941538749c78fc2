#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/content/Node.h"

namespace engine {

/// An object as content describes it, with all that it inherits laid in.
struct Blueprint {
    std::string name;
    Node properties;  // a map: active, layer and the pose
    Node components;  // a map from "Class" or "Class#label" to its fields
    std::vector<Blueprint> children;
    std::vector<const std::string*> rootOf;  // the files whose paths count from this object
};

/// The texts of the content library: finds and parses them, and resolves `extends`.
class Sources {
public:
    explicit Sources(std::filesystem::path folder) : _folder(std::move(folder)) {}

    const std::filesystem::path& folder() const { return _folder; }
    void AddText(const std::string& name, std::string yaml) { _texts[name] = std::move(yaml); }
    bool Exists(const std::string& name) const;
    bool FileExists(const std::string& relativePath) const;
    std::vector<std::string> List(const std::string& subfolder);

    // Both take the name of an asset that exists, and give nothing when it cannot be made sense of.
    std::optional<Blueprint> ExpandObject(const std::string& name, ErrorList& errors);
    std::optional<Node> ExpandData(const std::string& name, ErrorList& errors);

private:
    struct File {
        std::string path;
        Node root;
        ErrorList errors;
        bool isAbstract = false;
    };

    const File& Parse(const std::string& name);
    const Node* Root(const std::string& name, ErrorList& errors);
    bool CanExtend(const Node& base, std::string_view path, ErrorList& errors) const;
    bool Apply(const Node& node, Blueprint& object, const std::string& path, ErrorList& errors);
    void ApplyChildren(const Node& children, Blueprint& object, const std::string& path, ErrorList& errors);

    std::filesystem::path _folder;
    std::map<std::string, std::string> _texts;
    std::map<std::string, File> _files;
    std::vector<std::string> _expanding;
};

}  // namespace engine
