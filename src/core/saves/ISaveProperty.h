#pragma once

#include "core/Engine.h"
#include "engine/base/Ref.h"

namespace minnow {

/// A value that is remembered between runs, as the flush sees it.
class ISaveProperty : public Referable {
public:
    /// Whether each save also reaches the disk.
    virtual bool autoSave() const = 0;
    /// Whether it has been read or assigned in this run. Only then has it anything to save.
    virtual bool used() const = 0;

    /// Makes sure that the cached file holds a value for its key, without undoing a newer one.
    virtual void Save() = 0;
    /// Puts the cached file on disk, if the value has been saved since the last time.
    virtual void Store() = 0;
    virtual void Dispose() = 0;
};

}  // namespace minnow
