/*
 * Links enabled visuals into a list headed by Graphics, newest first. Each holds the address of
 * the pointer that leads to it, so it can leave from anywhere without a search; null there means
 * it is not in the list.
 */
#include "engine/graphics/Visual.h"

#include "engine/graphics/Graphics.h"

namespace engine {

Visual::~Visual() {
    // Takes out a visual destroyed while still linked, and does nothing after an earlier
    // OnDisable.
    Visual::OnDisable();
}

void Visual::OnEnable() {
    Visual*& newest = Graphics::current()._newestVisual;
    _next = newest;
    if (_next) {
        _next->_pointerToThis = &_next;
    }
    newest = this;
    _pointerToThis = &newest;
}

void Visual::OnDisable() {
    if (!_pointerToThis) {
        return;
    }
    *_pointerToThis = _next;
    if (_next) {
        _next->_pointerToThis = _pointerToThis;
    }
    _pointerToThis = nullptr;
}

}  // namespace engine
