#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayback.h"
#include "engine/scene/Component.h"

namespace engine {

/// A part of a body that other objects can follow.
enum class Bone { Hips, Spine, Head, Jaw, Tail };

inline EnumNames<Bone> NamesOf(Bone) {
    using enum Bone;
    return {{"Hips", Hips}, {"Spine", Spine}, {"Head", Head}, {"Jaw", Jaw}, {"Tail", Tail}};
}

/// Plays the clips of a controller as its parameters are set. Disabling it puts everything back to rest.
///
/// Channels are worked out only when a model asks for them, so an animator costs nothing per frame unless a
/// clip is moving objects. Naming a parameter that the controller lacks, or of another kind, logs an error.
class Animator final : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    bool IsPlaying(std::string_view clip) const;
    /// What the playing clips add up to on that channel; 0 at rest.
    float Channel(std::string_view name) const;

    /// The first object beneath this one that is named after the bone, or empty.
    Ref<Transform> GetBoneTransform(Bone bone) const;

    /// Whether a clip's root motion moves this object. Without it the clip plays on the spot.
    bool applyRootMotion() const { return _applyRootMotion; }
    void setApplyRootMotion(bool apply) { _applyRootMotion = apply; }

private:
    friend class MovingAnimators;

    struct Parameter {
        std::string_view name;
        ParameterKind kind;
        double value = 0;
    };

    /// An object that clips move, and where it stands without them.
    struct MovedObject {
        Ref<Transform> transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    void OnDisable() override;

    /// Builds the parameters and playbacks on first use, which may come before the object is ever active.
    void Prepare() const;
    Parameter* Find(std::string_view name, ParameterKind kind) const;
    void Set(std::string_view name, ParameterKind kind, double value);
    void Drive(ClipPlayback& playback, const Parameter& parameter, double previous);
    /// Answers whether there is more to come.
    bool MoveObjects();
    void Move(const std::string& path, const PoseOffset& offset);

    Ref<AnimatorController> _controller;
    bool _applyRootMotion = false;

    mutable std::vector<Parameter> _parameters;
    mutable std::vector<ClipPlayback> _playbacks;
    std::map<std::string, MovedObject> _movedObjects;
    bool _moving = false;
};

}  // namespace engine
