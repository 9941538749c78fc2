#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/DataObject.h"

namespace engine {

class Decoder;
class Object;
class Registry;

/// Everything that is wrong with an asset, each as "file:line: object path: complaint".
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<std::string> errors);

    const std::vector<std::string>& errors() const { return _errors; }

private:
    std::vector<std::string> _errors;
};

/// The content library: scenes, templates and data objects by name, each decoded once for the run.
/// A name is the file's path in the content folder without ".yaml". A broken asset throws `ContentError`.
class Assets {
public:
    /// The library of the running world.
    static Assets& current();

    Assets(std::filesystem::path folder, const Registry& registry);
    ~Assets();

    const std::filesystem::path& folder() const;
    /// Supplies an asset from memory, in front of any file of that name.
    void AddText(const std::string& name, std::string yaml);
    bool Exists(const std::string& name) const;
    /// Every asset under a folder such as "scenes", sorted; "" for all. Bases marked `abstract` are left out.
    std::vector<std::string> List(const std::string& subfolder);

    /// The root of a template or scene. It never comes to life itself: `Instantiate` it.
    Object& LoadTemplate(const std::string& name);
    DataObject& LoadData(const std::string& name);

    /// Empty when there is no such asset, or it is not a `T`.
    template <class T>
    Ref<T> Find(const std::string& name) {
        return Exists(name) ? dynamic_cast<T*>(&LoadData(name)) : nullptr;
    }

    /// The same for an asset that must be there.
    template <class T>
    T& Load(const std::string& name) {
        T* data = dynamic_cast<T*>(&LoadData(name));
        if (!data) {
            ThrowWrongClass(name, typeid(T));
        }
        return *data;
    }

private:
    [[noreturn]] static void ThrowWrongClass(const std::string& name, const std::type_info& expected);

    std::unique_ptr<Decoder> _decoder;
};

}  // namespace engine
