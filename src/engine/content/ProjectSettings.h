#pragma once

#include <vector>

#include "engine/content/DataObject.h"

namespace engine {

/// What the engine must know of a game before its first scene: the asset "Settings/Project".
class ProjectSettings final : public DataObject {
public:
    static void Describe(Fields<ProjectSettings>& fields);
    static const ProjectSettings& current();

    std::string firstScene;
    std::string installers;           // a template whose installers serve every scene; may be empty
    std::vector<std::string> layers;  // the first is every object's default
};

}  // namespace engine
