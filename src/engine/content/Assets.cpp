/*
 * Gives the rest of the engine typed access to content, and leaves the reading and keeping to a
 * Decoder. Loading asks the Decoder for an asset by name, then checks its class and throws
 * ContentError if it does not fit. Texts added from memory go to the same sources that Exists and
 * List ask.
 */
#include "engine/content/Assets.h"

#include <fmt/format.h>

#include "engine/content/Decoder.h"
#include "engine/scene/World.h"

namespace engine {

// The base is initialised before the member, so the lines are joined for what() before they are
// moved away.
ContentError::ContentError(std::vector<std::string> errors)
    : std::runtime_error(fmt::format("{}", fmt::join(errors, "\n"))), _errors(std::move(errors)) {}

Assets& Assets::current() {
    return World::current().assets();
}

Assets::Assets(std::filesystem::path folder, const Registry& registry)
    : _decoder(std::make_unique<Decoder>(std::move(folder), registry)) {}

// Defined here because the unique_ptr needs the whole Decoder to delete it, and the header only
// declares that class.
Assets::~Assets() = default;

const std::filesystem::path& Assets::folder() const {
    return _decoder->sources.folder();
}

void Assets::AddText(const std::string& name, std::string yaml) {
    _decoder->sources.AddText(name, std::move(yaml));
}

bool Assets::Exists(const std::string& name) const {
    return _decoder->sources.Exists(name);
}

std::vector<std::string> Assets::List(const std::string& subfolder) {
    return _decoder->sources.List(subfolder);
}

Object& Assets::LoadTemplate(const std::string& name) {
    // A data object under this name decodes without error but fails the cast, and gets the message
    // about the wrong class.
    auto* root = dynamic_cast<Object*>(&_decoder->Load(name));
    if (!root) {
        ThrowWrongClass(name, typeid(Object));
    }
    return *root;
}

DataObject& Assets::LoadData(const std::string& name) {
    auto* data = dynamic_cast<DataObject*>(&_decoder->Load(name));
    if (!data) {
        ThrowWrongClass(name, typeid(DataObject));
    }
    return *data;
}

void Assets::ThrowWrongClass(const std::string& name, const std::type_info& expected) {
    throw ContentError({fmt::format("{}.yaml:1: expected this file to hold a {}", name, TypeName(expected))});
}

}  // namespace engine
