/*
 * Answers searches for components by type and switches components on and off. A search walks from
 * the component's own object upward or downward and asks each component to cast itself. The result
 * is kept per class as a byte offset, so later casts for that class need only an addition.
 * Enabling is left to the `LifeCycle`, which works out the hooks that are due.
 */
#include "engine/scene/Component.h"

#include <utility>

#include <fmt/format.h>

#include "engine/scene/LifeCycle.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Both marks sit at the very bottom of the range, far from any real offset within an object.
constexpr std::int32_t kNotAsked = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kUnrelated = kNotAsked + 1;

void* FindOn(const Object& object, const TypeQuery& query, std::vector<void*>* all) {
    // When collecting, a match is stored and null returned, so that the early exits of the callers
    // never fire and the search goes on.
    const auto offer = [&](Component& component) -> void* {
        void* match = component.CastTo(query);
        if (match && all) {
            all->push_back(match);
        }
        return all ? nullptr : match;
    };
    for (const auto& component : object.components()) {
        if (void* match = offer(*component)) {
            return match;
        }
    }
    // The transform is not among `components()`, so it is offered separately, and only to a query
    // for exactly `Transform`.
    return query.number == TypeNumber<Transform>() ? offer(object.transform()) : nullptr;
}

void* FindBeneath(const Object& object, const TypeQuery& query, bool includeInactive,
                  std::vector<void*>* all) {
    if (void* match = FindOn(object, query, all)) {
        return match;
    }
    for (const auto& child : object.children()) {
        if (includeInactive || child->activeInHierarchy()) {
            if (void* match = FindBeneath(*child, query, includeInactive, all)) {
                return match;
            }
        }
    }
    return nullptr;
}

/// One stretch of time for which a component is enabled. Errors name the component.
class EnabledSpan final : public Referable {
public:
    explicit EnabledSpan(const Component& component) : _component(component) {}

    std::string location() const override { return _component.location(); }

private:
    const Component& _component;
};

}  // namespace

std::string Component::location() const {
    return _object ? fmt::format("{} ({})", _object->path(), _class->name) : Referable::location();
}

void Component::setEnabled(bool enabled) {
    // `_running` is asked too, since in the middle of a refresh a component can still be running
    // on an object already marked inactive.
    if (std::exchange(_enabled, enabled) != enabled && (_running || _object->activeInHierarchy())) {
        LifeCycle::current().Refresh(*this);
    }
}

Owner Component::whileEnabled() {
    if (!_whileEnabled) {
        _whileEnabled = std::make_unique<EnabledSpan>(*this);
    }
    return *_whileEnabled;
}

void* Component::CastTo(const TypeQuery& query) {
    std::vector<std::int32_t>& offsets = _class->castOffsets;
    if (query.number >= offsets.size()) {
        offsets.resize(query.number + 1, kNotAsked);
    }
    char* const self = reinterpret_cast<char*>(this);
    std::int32_t& offset = offsets[query.number];
    if (offset == kNotAsked) {
        char* cast = static_cast<char*>(query.cast(this));
        // Instances of one class share a layout, so the offset found on this one serves them all;
        // a failed cast is remembered as well.
        offset = cast ? static_cast<std::int32_t>(cast - self) : kUnrelated;
    }
    return offset == kUnrelated ? nullptr : self + offset;
}

void* Component::Find(const TypeQuery& query, Reach reach, bool includeInactive,
                      std::vector<void*>* all) const {
    if (reach == Reach::Children) {
        return FindBeneath(*_object, query, includeInactive, all);
    }
    for (const Object* object = _object; object;
         object = reach == Reach::Parents ? object->_parent : nullptr) {
        if (includeInactive || object == _object || object->activeInHierarchy()) {
            if (void* match = FindOn(*object, query, all)) {
                return match;
            }
        }
    }
    return nullptr;
}

}  // namespace engine
