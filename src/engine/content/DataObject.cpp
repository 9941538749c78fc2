/*
 * Locates a data object by asset name, or as any Referable.
 */
#include "engine/content/DataObject.h"

namespace engine {

std::string DataObject::location() const {
    return _assetName.empty() ? Referable::location() : _assetName;
}

}  // namespace engine
