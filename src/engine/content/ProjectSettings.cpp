/*
 * Lists what content may set in the project settings, and fetches them by their fixed asset name
 * through the current `Assets`.
 */
#include "engine/content/ProjectSettings.h"

#include "engine/content/Assets.h"
#include "engine/content/Fields.h"
#include "engine/scene/Layer.h"

namespace engine {

void ProjectSettings::Describe(Fields<ProjectSettings>& fields) {
    fields.Data("firstScene", &ProjectSettings::firstScene).NamesScene();
    fields.Data("installers", &ProjectSettings::installers);
    // Leaving `layers` out is an error too, not just writing an empty list.
    fields.Data("layers", &ProjectSettings::layers).NotEmpty();
    fields.Check([](const ProjectSettings& project) { return project.layers.size() <= Layer::kMaxCount; },
                 "expected at most 32 layers");
}

const ProjectSettings& ProjectSettings::current() {
    return Assets::current().Load<ProjectSettings>("Settings/Project");
}

}  // namespace engine
