/*
 * Copies the on or off state of a component's object to a linked object, at creation and at each
 * later change.
 */
#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

/// Switches another object on and off along with its own.
class ActiveStatusLink final : public Component {
public:
    static void Describe(Fields<ActiveStatusLink>& fields) {
        fields.Data("_linkedObject", &ActiveStatusLink::_linkedObject);
        fields.Shorthand("_linkedObject");
    }

private:
    // Brings the linked object level from the start, whatever state it was in.
    void OnCreate() override { Mirror(object().activeSelf()); }
    void OnEnable() override { Mirror(true); }
    void OnDisable() override { Mirror(false); }

    void Mirror(bool active) {
        // An empty link is allowed and does nothing.
        if (_linkedObject) {
            _linkedObject->SetActive(active);
        }
    }

    Ref<Object> _linkedObject;
};

}  // namespace minnow
