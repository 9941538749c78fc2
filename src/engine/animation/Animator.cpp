/*
 * Turns parameter changes into clip playback, and playback into channel values and moved objects.
 * A setter goes through Set and Find to Drive, which starts, weights or fades the playbacks that
 * listen to the parameter. Channel values are worked out from the clock on request, while clips
 * that move objects put the animator on a run-wide list, whose Step calls MoveObjects until all
 * has settled. Rest poses are recorded at the first move, and OnDisable restores them before it
 * clears the state.
 */
#include "engine/animation/Animator.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

/// Steps the few animators whose clips are moving objects.
class MovingAnimators {
public:
    MovingAnimators() {
        World::current().Schedule(Phase::Animators, [this] { Step(); });
    }

    void Add(Animator& animator) {
        // The flag mirrors membership of the list, so an animator that is driven several times in
        // a frame is still stepped once.
        if (!std::exchange(animator._moving, true)) {
            _animators.emplace_back(animator);
        }
    }

private:
    void Step() {
        // An inactive animator is not stepped but keeps its place and its flag. OnDisable has
        // cleared its playbacks, so unless new ones start, its first step after that finds nothing
        // to wait for and drops it.
        std::erase_if(_animators, [](const Ref<Animator>& animator) {
            if (animator && animator->isActiveAndEnabled()) {
                animator->_moving = animator->MoveObjects();
            }
            return !animator || !animator->_moving;
        });
    }

    std::vector<Ref<Animator>> _animators;
};

void Animator::Describe(Fields<Animator>& fields) {
    fields.Data("controller", &Animator::_controller);
    fields.Data("applyRootMotion", &Animator::_applyRootMotion);
}

void Animator::SetBool(std::string_view name, bool value) {
    Set(name, ParameterKind::Bool, value);
}

void Animator::SetInteger(std::string_view name, int value) {
    Set(name, ParameterKind::Int, value);
}

void Animator::SetFloat(std::string_view name, float value) {
    Set(name, ParameterKind::Float, value);
}

void Animator::SetTrigger(std::string_view name) {
    Set(name, ParameterKind::Trigger, 0);
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* parameter = Find(name, ParameterKind::Bool);
    return parameter && parameter->value != 0;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* parameter = Find(name, ParameterKind::Float);
    return parameter ? static_cast<float>(parameter->value) : 0;
}

bool Animator::IsPlaying(std::string_view clip) const {
    return std::ranges::any_of(_playbacks, [clip](const ClipPlayback& playback) {
        return playback.name() == clip && playback.Weight(Time::time()) != 0;
    });
}

float Animator::Channel(std::string_view name) const {
    float sum = 0;
    for (const ClipPlayback& playback : _playbacks) {
        // Weights of 1 and 0.5 on curve values of 2 and 4 give 1 * 2 + 0.5 * 4 = 4.
        if (const float weight = playback.Weight(Time::time()); weight != 0) {
            const auto& channels = playback.clip().channels;
            if (const auto channel = channels.find(name); channel != channels.end()) {
                sum += weight * channel->second.Evaluate(playback.TimeAt(Time::time()));
            }
        }
    }
    return sum;
}

Ref<Transform> Animator::GetBoneTransform(Bone bone) const {
    Ref<Transform> found;
    object().ForEach([&](Object& part) {
        if (!found && part.name() == NameOf(bone)) {
            found = part.transform();
        }
    });
    return found;
}

void Animator::OnDisable() {
    // Each path already has its entry, so Move inserts nothing into the map that is being walked.
    for (const auto& [path, moved] : _movedObjects) {
        Move(path, {});
    }
    _movedObjects.clear();
    _parameters.clear();
    _playbacks.clear();
}

void Animator::Prepare() const {
    // An empty list stands for "not built yet". A controller without parameters cannot have clips
    // either, as FindLooseEnd rejects them, so running this again adds no duplicates.
    if (!_parameters.empty()) {
        return;
    }
    for (const auto& [name, kind] : _controller->parameters()) {
        _parameters.push_back({name, kind});
    }
    for (const auto& [name, clip] : _controller->clips()) {
        _playbacks.emplace_back(name, clip);
    }
}

Animator::Parameter* Animator::Find(std::string_view name, ParameterKind kind) const {
    Prepare();
    for (Parameter& parameter : _parameters) {
        if (parameter.kind == kind && parameter.name == name) {
            return &parameter;
        }
    }
    LogError("{}: {} has no {} parameter '{}'", location(), _controller->location(), NameOf(kind), name);
    return nullptr;
}

void Animator::Set(std::string_view name, ParameterKind kind, double value) {
    Parameter* parameter = Find(name, kind);
    // Setting the same value again does nothing, so a bool may be set every frame without
    // restarting its clip. A trigger fires each time.
    if (!parameter || (kind != ParameterKind::Trigger && parameter->value == value)) {
        return;
    }
    const double previous = std::exchange(parameter->value, value);
    for (ClipPlayback& playback : _playbacks) {
        if (playback.clip().parameter == name) {
            Drive(playback, *parameter, previous);
        }
    }
}

void Animator::Drive(ClipPlayback& playback, const Parameter& parameter, double previous) {
    const AnimationClip& clip = playback.clip();
    const double now = Time::time();
    // A bool is stored as 0 or 1, so with the default equals of 1 its clip starts on true. A float
    // never counts as a start, and so never stops other clips.
    const bool starts = parameter.kind == ParameterKind::Trigger ||
                        (parameter.kind != ParameterKind::Float && parameter.value == clip.equals);
    if (parameter.kind == ParameterKind::Trigger) {
        playback.PlayOnce(now);
    } else if (parameter.kind == ParameterKind::Float) {
        playback.SetWeight(static_cast<float>(parameter.value), now);
    } else if (starts) {
        playback.FadeIn(now);
    } else if (previous == clip.equals) {
        playback.FadeOut(now);
    }

    bool movesObjects = clip.movesObjects();
    for (ClipPlayback& other : _playbacks) {
        if (starts && std::ranges::count(clip.stops, other.name()) > 0) {
            other.FadeOut(now);
            // A stopped clip has to be stepped through its fade, or its objects would stay where
            // it left them.
            movesObjects |= other.clip().movesObjects();
        }
    }
    if (movesObjects) {
        RunScoped<MovingAnimators>().Add(*this);
    }
}

bool Animator::MoveObjects() {
    const double now = Time::time();
    std::map<std::string, PoseOffset> offsets;
    PoseOffset travel;
    bool settled = true;
    for (ClipPlayback& playback : _playbacks) {
        for (const auto& [path, curves] : playback.clip().moves) {
            // The entry is made even at weight 0, so the last step of a faded clip writes its
            // objects back to rest.
            offsets[path].Add(curves.Evaluate(playback.TimeAt(now)), playback.Weight(now));
        }
        // Taken even when root motion is off, so that switching it on midway does not add the
        // distance passed over until then. The weight is already in it, hence the 1.
        travel.Add(playback.TakeRootMotion(now), 1);
        // Clips that move nothing are left out, or a looping channel clip would keep the animator
        // on the list.
        settled &= !playback.clip().movesObjects() || playback.Settled(now);
    }
    for (const auto& [path, offset] : offsets) {
        Move(path, offset);
    }
    if (_applyRootMotion) {
        transform().setLocalPosition(transform().localPosition() +
                                     transform().localRotation() * travel.position);
        transform().setLocalRotation(transform().localRotation() * Euler(travel.angles));
    }
    return !settled;
}

void Animator::Move(const std::string& path, const PoseOffset& offset) {
    // The entry stays even if the path is not found, so the error is logged once and not at every
    // step, until OnDisable clears the map.
    const auto [entry, isNew] = _movedObjects.try_emplace(path);
    MovedObject& rest = entry->second;
    if (isNew) {
        if (const Ref<Transform> found = path == "." ? Ref(&transform()) : transform().Find(path)) {
            rest = {found, found->localPosition(), found->localRotation(), found->localScale()};
        } else {
            LogError("{}: {} moves '{}', which is not there", location(), _controller->location(), path);
        }
    }
    if (rest.transform) {
        rest.transform->setLocalPosition(rest.position + offset.position);
        rest.transform->setLocalRotation(rest.rotation * Euler(offset.angles));
        rest.transform->setLocalScale(rest.scale * (1 + offset.scale));
    }
}

}  // namespace engine
