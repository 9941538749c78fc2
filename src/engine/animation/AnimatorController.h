/*
 * Holds named parameters with their kinds and the named clips that refer to them, and hands both
 * out as read-only references.
 */
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/content/DataObject.h"
#include "engine/content/EnumNames.h"

namespace engine {

enum class ParameterKind { Bool, Int, Float, Trigger };

inline EnumNames<ParameterKind> NamesOf(ParameterKind) {
    using enum ParameterKind;
    return {{"Bool", Bool}, {"Int", Int}, {"Float", Float}, {"Trigger", Trigger}};
}

/// The parameters that an animator offers, and the clips that they play.
class AnimatorController final : public DataObject {
public:
    static void Describe(Fields<AnimatorController>& fields);

    const std::map<std::string, ParameterKind, std::less<>>& parameters() const { return _parameters; }
    // Playbacks keep a pointer to the clip and a view of its name, so this map must stay unchanged
    // while an animator uses it.
    const std::map<std::string, AnimationClip>& clips() const { return _clips; }

private:
    static std::string FindLooseEnd(const AnimatorController& controller);

    std::map<std::string, ParameterKind, std::less<>> _parameters;
    std::map<std::string, AnimationClip> _clips;
};

}  // namespace engine
