#include "services/pointers/HandPointer.h"

#include "engine/content/Fields.h"

namespace minnow {

void HandPointer::Describe(Fields<HandPointer>& fields) {
    fields.Extends<TappingHand>();
    fields.Data("_startClickingOnStart", &HandPointer::_startClickingOnStart);
}

void HandPointer::OnEnable() {
    if (_startClickingOnStart) {
        StartClicking();
    }
}

Tween HandPointer::StartClicking(int loops) {
    // Tagged last, since each step kills what has the tag.
    return StartSequence(this).Append(Press()).Append(Repel()).SetTag(this).SetLoops(loops);
}

}  // namespace minnow
