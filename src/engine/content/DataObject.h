#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

template <class T>
class Fields;

/// A piece of content that is no part of a scene: a table, a config, a model. It is loaded once, shared by
/// all who name it, and lives as long as the run.
class DataObject : public Referable {
public:
    DataObject() = default;
    /// For an asset that is not read from YAML.
    explicit DataObject(std::string assetName) : _assetName(std::move(assetName)) {}

    /// The file's name without folder or ending; empty for one written inline.
    std::string name() const { return _assetName.substr(_assetName.rfind('/') + 1); }
    /// The name by which content refers to it, such as "data/fishes/chomper".
    const std::string& assetName() const { return _assetName; }
    std::string location() const override;

protected:
    /// Runs once, when this and all that it refers to have been read without error.
    virtual void OnLoad() {}

private:
    friend class Decoder;

    std::string _assetName;
};

}  // namespace engine
