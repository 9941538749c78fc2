#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Container;

/// Binds services in the container of its scene, or of the project. It runs before anything is injected.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// Binds the components that content lists, each under its own class.
class InstanceInstaller final : public Installer {
public:
    static void Describe(Fields<InstanceInstaller>& fields);

    void InstallBindings(Container& container) override;

private:
    std::vector<Ref<Component>> _instances;
};

}  // namespace engine
