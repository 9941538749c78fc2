/*
 * Computes a number by folding a start value through its modifiers in list order and capping the
 * result. Nothing is cached, so a new modifier or start value shows at the next read. Entries come
 * in through AddModifier, tied to a sender and an id, and timed buffs take the same path through
 * the buff module. Listeners may change the list or destroy the object while a signal runs, so the
 * code checks that it is alive before it touches members again.
 */
#include "core/values/ModifiedValue.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Fields.h"

namespace minnow {

template <class T>
void ModifiedValue<T>::Describe(Fields<ModifiedValue>& fields) {
    fields.Data("StartValue", &ModifiedValue::StartValue);
    fields.Shorthand("StartValue");
}

template <class T>
ModifiedValue<T>::ModifiedValue() = default;

template <class T>
ModifiedValue<T>::ModifiedValue(T startValue) : StartValue(startValue) {}

template <class T>
ModifiedValue<T>::~ModifiedValue() = default;

template <class T>
T ModifiedValue<T>::Calculate(T startValue) const {
    T value = startValue;
    // Order counts: from 10, Add 5 and then Multiply 2 gives 30, the other way round 25. The limit
    // caps the final result, not the steps between.
    for (const Entry& entry : _modifiers) {
        value = entry.modifier.ApplyModifier(value);
    }
    return limitModule.Limit(value);
}

template <class T>
T ModifiedValue<T>::LastingValue() const {
    T value = StartValue;
    for (const Entry& entry : _modifiers) {
        // With a start of 10, a lasting Add 2 and another sender's running buff of Multiply 3,
        // Value gives 36 and this gives 12. The test goes by sender, so other modifiers of a
        // sender with a running buff are left out as well.
        if (!_buffModule || !_buffModule->IsApplying(entry.source.sender)) {
            value = entry.modifier.ApplyModifier(value);
        }
    }
    return limitModule.Limit(value);
}

template <class T>
auto ModifiedValue<T>::GetModifiers(std::string_view id) const -> std::vector<Modifier> {
    std::vector<Modifier> found;
    for (const Entry& entry : _modifiers) {
        if (entry.source.id == id) {
            found.push_back(entry.modifier);
        }
    }
    return found;
}

template <class T>
auto ModifiedValue<T>::GetAllModifiers() const -> std::vector<Modifier> {
    std::vector<Modifier> all(_modifiers.size());
    std::ranges::transform(_modifiers, all.begin(), &Entry::modifier);
    return all;
}

template <class T>
void ModifiedValue<T>::AddModifier(Sender sender, Modifier modifier, std::string_view id,
                                   bool removeExistedModifier) {
    const Owner self = this;
    // The id is copied before anything is removed, since a removal listener could free the text
    // behind the view.
    Entry entry{{sender, std::string(id)}, modifier};
    // False means that a listener destroyed this value, so no member may be touched. A replacement
    // announces the removals, then the addition, and onChange once at the end.
    if (removeExistedModifier && !RemoveOf(sender)) {
        return;
    }
    _modifiers.push_back(std::move(entry));
    onAddModifier.Dispatch(modifier);
    if (self.alive()) {
        onChange.Dispatch();
    }
}

template <class T>
void ModifiedValue<T>::RemoveModifier(Sender sender) {
    // Also true when no entry matched, so onChange follows in that case too.
    if (RemoveOf(sender)) {
        onChange.Dispatch();
    }
}

template <class T>
void ModifiedValue<T>::RemoveModifier(const Modifier& modifier) {
    const Tag identity = modifier.identity();
    if (RemoveWhere([&](const Entry& entry) { return entry.modifier.identity() == identity; })) {
        onChange.Dispatch();
    }
}

template <class T>
void ModifiedValue<T>::RemoveModifier(const std::string& id) {
    if (RemoveWhere([&](const Entry& entry) { return entry.source.id == id; })) {
        onChange.Dispatch();
    }
}

template <class T>
void ModifiedValue<T>::RemoveExistedModifier(Sender sender) {
    RemoveOf(sender);
}

template <class T>
void ModifiedValue<T>::ClearModifiers() {
    // Running buffs keep their timers, and each still removes by sender when it ends.
    _modifiers.clear();
    onChange.Dispatch();
}

template <class T>
auto ModifiedValue<T>::buffModule() -> BuffModule<Modifier>& {
    if (!_buffModule) {
        // A buff that ends is removed by its sender, which takes along whatever else that sender
        // has added.
        _buffModule = std::make_unique<BuffModule<Modifier>>(
            [this](Sender sender, const Modifier& buff) { ApplyBuff(sender, buff); },
            [this](Sender sender, const Modifier& buff) { RemoveBuff(sender, buff); });
    }
    return *_buffModule;
}

template <class T>
void ModifiedValue<T>::Dispose() {
    if (_buffModule) {
        _buffModule->Dispose();
    }
}

template <class T>
void ModifiedValue<T>::DebugValue() const {
    LogInfo("Is Modified: {} | Current Value: {:g} | Start Value: {:g}", Modified(),
            static_cast<double>(Value()), static_cast<double>(StartValue));
}

template <class T>
template <class Predicate>
bool ModifiedValue<T>::RemoveWhere(Predicate matches) {
    const Owner self = this;
    // Listeners may change the list, so what is to go is settled first and looked up again one by one.
    std::vector<Entry> doomed;
    // The predicate runs in this pass alone, before any erase, so what it refers to may lie in the
    // list itself.
    std::ranges::copy_if(_modifiers, std::back_inserter(doomed), matches);
    for (const Entry& entry : doomed) {
        const auto found = std::ranges::find_if(_modifiers, [&](const Entry& listed) {
            return listed.source.sender == entry.source.sender && listed.source.id == entry.source.id &&
                   listed.modifier.identity() == entry.modifier.identity();
        });
        // A listener has already removed this entry, so it is not announced again.
        if (found == _modifiers.end()) {
            continue;
        }
        // Erased before the signal, so a listener that reads the value sees it without this
        // modifier.
        _modifiers.erase(found);
        onRemoveModifier.Dispatch(entry.modifier);
        if (!self.alive()) {
            return false;
        }
    }
    return true;
}

template <class T>
bool ModifiedValue<T>::RemoveOf(Sender sender) {
    return RemoveWhere([&](const Entry& entry) { return entry.source.sender == sender; });
}

template class ModifiedValue<float>;
template class ModifiedValue<int>;

}  // namespace minnow
