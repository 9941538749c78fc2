#pragma once

#include <string>

#include "core/Engine.h"
#include "core/RegisterCore.h"
#include "services/RegisterServices.h"
#include "support/TestWorld.h"

namespace minnow {

/// A test world that knows the services, and whose scenes have the containers that every real one has.
class ServicesWorld : public TestWorld {
public:
    ServicesWorld() : TestWorld({RegisterCore, RegisterServices}) {}

    /// `objects` starts on a new line, without indentation.
    void LoadScene(const std::string& objects) {
        TestWorld::LoadScene("Modules: {components: {SceneModulesContainer: {}, InjectStarter: {}}}\n" +
                             objects);
    }
};

}  // namespace minnow
