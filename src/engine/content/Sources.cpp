/*
 * Turns asset names into maps and object trees in which `extends` is resolved. `Parse` reads each
 * text once and keeps it in `_files` along with its errors, so a text has to be added before its
 * name is first parsed or listed. Expansion recurses to the outermost base first and then lays
 * each heir over the result, `ExpandData` with a plain merge and `ExpandObject` through `Apply`,
 * which treats components and children apart. `_expanding` holds the names under way, so that a
 * circle is reported rather than followed.
 */
#include "engine/content/Sources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr const char* kEnding = ".yaml";

bool IsRemoval(const Node& node) {
    return node.kind == Node::Kind::Scalar && node.text == "remove";
}

bool ExpectMap(const Node& node, std::string_view path, ErrorList& errors) {
    if (node.kind != Node::Kind::Map) {
        errors.Add(node, path, fmt::format("expected a map, found {}", node.Describe()));
    }
    return node.kind == Node::Kind::Map;
}

void ApplyComponents(const Node& components, Blueprint& object, const std::string& path, ErrorList& errors) {
    // Marks are erased from a copy, so that the indices into `components` hold during the loop and
    // no "remove" is merged in as if it were a component's fields.
    Node kept = components;
    for (std::size_t i = 0; i < components.keys.size(); ++i) {
        const std::string& key = components.keys[i];
        if (!IsRemoval(components.items[i])) {
            continue;
        }
        if (!object.components.Find(key)) {
            errors.Add(components.items[i], path,
                       fmt::format("no {} is inherited, so none can be removed", key));
        }
        object.components.Erase(key);
        kept.Erase(key);
    }
    object.components.Merge(kept);
}

}  // namespace

bool Sources::Exists(const std::string& name) const {
    return _texts.contains(name) || FileExists(name + kEnding);
}

bool Sources::FileExists(const std::string& relativePath) const {
    // Joining a name that starts with '/' would drop the folder's own path. The test looks at the
    // text alone, so "a..b" is refused as well.
    const bool staysInside = !relativePath.starts_with('/') && relativePath.find("..") == std::string::npos;
    std::error_code ignored;
    return staysInside && std::filesystem::is_regular_file(_folder / relativePath, ignored);
}

std::vector<std::string> Sources::List(const std::string& subfolder) {
    // A set, so that a name which is both a file and an added text is listed once, and in sorted
    // order.
    std::set<std::string> names;
    std::error_code ignored;
    // If the folder cannot be opened the loop has no entries, and the added texts are still
    // listed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder / subfolder, ignored)) {
        if (entry.path().extension() == kEnding) {
            // For example, scenes/menu.yaml below the folder becomes "scenes/menu", the form that
            // `Exists` and `Parse` take.
            names.insert(entry.path().lexically_relative(_folder).replace_extension().generic_string());
        }
    }
    for (const auto& [name, text] : _texts) {
        // The added '/' keeps "scenes" from matching "scenes2/menu".
        if (subfolder.empty() || name.starts_with(subfolder + '/')) {
            names.insert(name);
        }
    }
    // Whether an asset is abstract is known only from its text, so listing parses every name
    // found. Errors met here wait in `_files` until `Root` passes them on.
    std::erase_if(names, [this](const std::string& name) { return Parse(name).isAbstract; });
    return {names.begin(), names.end()};
}

const Sources::File& Sources::Parse(const std::string& name) {
    // Entries of a map stay in place when others are added, so callers may keep nodes of one file
    // while its bases are being parsed.
    const auto [entry, isNew] = _files.try_emplace(name);
    File& file = entry->second;
    if (!isNew) {
        return file;
    }
    file.path = name + kEnding;
    std::ostringstream text;
    // An added text takes precedence over a file of the same name.
    if (const auto supplied = _texts.find(name); supplied != _texts.end()) {
        text << supplied->second;
    } else {
        text << std::ifstream(_folder / file.path, std::ios::binary).rdbuf();
    }
    file.root = ParseYaml(text.str(), file.path, file.errors);
    // The mark is taken out, so that it is neither inherited by heirs nor read as a property. With
    // a value other than "true" the key stays in the map.
    if (const Node* mark = file.root.Find("abstract"); mark && mark->text == "true") {
        file.isAbstract = true;
        file.root.Erase("abstract");
    }
    // After a parse error the root may not be a map merely as a consequence, so that is not
    // reported on top.
    if (file.errors.lines.empty()) {
        ExpectMap(file.root, "", file.errors);
    }
    return file;
}

const Node* Sources::Root(const std::string& name, ErrorList& errors) {
    const File& file = Parse(name);
    // Parsing happens once but its errors go to each caller's list, so two expansions of one file
    // both report them. A root that is a map is used despite errors.
    errors.lines.insert(errors.lines.end(), file.errors.lines.begin(), file.errors.lines.end());
    return file.root.kind == Node::Kind::Map ? &file.root : nullptr;
}

bool Sources::CanExtend(const Node& base, std::string_view path, ErrorList& errors) const {
    if (!Exists(base.text)) {
        errors.Add(base, path, fmt::format("expected an asset to extend, found {}", base.Describe()));
        return false;
    }
    // If a extends b and b extends a, `_expanding` holds a and b when a comes up again, and the
    // message reads "a -> b -> a".
    if (std::ranges::find(_expanding, base.text) != _expanding.end()) {
        errors.Add(base, path,
                   fmt::format("circular extends: {} -> {}", fmt::join(_expanding, " -> "), base.text));
        return false;
    }
    return true;
}

std::optional<Node> Sources::ExpandData(const std::string& name, ErrorList& errors) {
    const Node* root = Root(name, errors);
    const Node* base = root ? root->Find("extends") : nullptr;
    if (!base) {
        return root ? std::optional(*root) : std::nullopt;
    }
    // The name goes in before the check, so that an asset which extends itself is caught too.
    _expanding.push_back(name);
    std::optional<Node> data = CanExtend(*base, "", errors) ? ExpandData(base->text, errors) : std::nullopt;
    _expanding.pop_back();
    if (data) {
        data->Merge(*root);
        // The merge brought in this file's own `extends`; the base's was erased when the base was
        // expanded.
        data->Erase("extends");
    }
    return data;
}

std::optional<Blueprint> Sources::ExpandObject(const std::string& name, ErrorList& errors) {
    const Node* root = Root(name, errors);
    if (!root) {
        return std::nullopt;
    }
    // "scenes/menu" gives "menu". Without a '/', `rfind` gives `npos`, which wraps to 0 when 1 is
    // added, and the whole name is taken.
    Blueprint object{name.substr(name.rfind('/') + 1), root->EmptyMap(), root->EmptyMap()};
    _expanding.push_back(name);
    // The path is a copy because `Apply` takes it by reference and may replace `object`, name
    // included, while still using it.
    const bool understood = Apply(*root, object, std::string(object.name), errors);
    _expanding.pop_back();
    // This comes after `Apply`, which may have put the inherited object in place of this one. The
    // files of the bases therefore stand first and this file last.
    object.rootOf.push_back(root->file);
    return understood ? std::optional(std::move(object)) : std::nullopt;
}

// Answers false only when `extends` fails, leaving `object` untouched. Other errors are recorded,
// and the rest of the node is still applied.
bool Sources::Apply(const Node& node, Blueprint& object, const std::string& path, ErrorList& errors) {
    if (const Node* base = node.Find("extends")) {
        // A data object would be read as an object's keys, and every complaint would land in its file.
        const bool canExtend = CanExtend(*base, path, errors);
        const bool isData = canExtend && Parse(base->text).root.Find("class");
        if (isData) {
            errors.Add(*base, path,
                       fmt::format("expected a template or scene to extend, found the data object {}",
                                   base->Describe()));
        }
        std::optional<Blueprint> inherited =
            canExtend && !isData ? ExpandObject(base->text, errors) : std::nullopt;
        if (!inherited) {
            return false;
        }
        // The base replaces the whole object, including whatever an inherited child held until
        // now; only the name is kept.
        inherited->name = object.name;
        object = std::move(*inherited);
    }
    Node properties = node.EmptyMap();
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        const std::string& key = node.keys[i];
        const Node& value = node.items[i];
        if (key == "components") {
            if (ExpectMap(value, path, errors)) {
                ApplyComponents(value, object, path, errors);
            }
        } else if (key == "children") {
            if (ExpectMap(value, path, errors)) {
                ApplyChildren(value, object, path, errors);
            }
        } else if (key != "extends") {
            // Any other key counts as a property here, known or not.
            properties.keys.push_back(key);
            properties.items.push_back(value);
        }
    }
    object.properties.Merge(properties);
    return true;
}

void Sources::ApplyChildren(const Node& children, Blueprint& object, const std::string& path,
                            ErrorList& errors) {
    for (std::size_t i = 0; i < children.keys.size(); ++i) {
        const std::string& name = children.keys[i];
        const Node& node = children.items[i];
        const std::string childPath = fmt::format("{}/{}", path, name);
        auto child = std::ranges::find(object.children, name, &Blueprint::name);
        if (name.empty() || name.find_first_of("/#") != std::string::npos) {
            errors.Add(node, childPath, "expected an object's name, without '/' or '#'");
        } else if (IsRemoval(node) && child == object.children.end()) {
            errors.Add(node, childPath, "no such child is inherited, so none can be removed");
        } else if (IsRemoval(node)) {
            object.children.erase(child);
        } else if (ExpectMap(node, childPath, errors)) {
            if (child == object.children.end()) {
                // Inserting may move the vector's storage, so `child` is taken anew from the
                // result. New children go to the end, while overridden ones keep their inherited
                // place.
                child = object.children.insert(child, {name, node.EmptyMap(), node.EmptyMap()});
            }
            // The result is not needed: a child whose `extends` fails stays as it was, with the
            // error recorded, and its siblings are still read.
            Apply(node, *child, childPath, errors);
        }
    }
}

}  // namespace engine
