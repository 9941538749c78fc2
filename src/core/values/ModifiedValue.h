#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/signals/TheSignal.h"
#include "core/values/BuffModule.h"
#include "core/values/LimitModule.h"
#include "core/values/ValueModifier.h"

namespace minnow {

/// A float or int that many sources change for a while: a start value folded through modifiers, oldest first.
/// Content writes just the start value: `_maxTargets: 2`.
template <class T>
class ModifiedValue final : public Referable {
public:
    using Modifier = ValueModifier<T>;

    /// Who added a modifier, and under which id.
    struct SenderData {
        Sender sender;
        std::string id = "default";
    };

    struct Entry {
        SenderData source;
        Modifier modifier;
    };

    static void Describe(Fields<ModifiedValue>& fields);

    ModifiedValue();
    explicit ModifiedValue(T startValue);
    ~ModifiedValue() override;

    T Value() const { return Calculate(StartValue); }
    T GetValue() const { return Value(); }
    /// What the modifiers and the limit make of another start value.
    T Calculate(T startValue) const;
    /// The value without the modifiers of running timed buffs: what it comes back to.
    T LastingValue() const;

    T startValue() const { return StartValue; }
    /// Announces nothing.
    void SetStartValue(T startValue) { StartValue = startValue; }

    bool Modified() const { return !_modifiers.empty(); }
    const std::vector<Entry>& modifiers() const { return _modifiers; }
    std::vector<Modifier> GetModifiers(std::string_view id) const;
    std::vector<Modifier> GetAllModifiers() const;

    /// Replaces the sender's earlier modifiers, unless told to stack on them.
    void AddModifier(Sender sender, Modifier modifier, std::string_view id = "null",
                     bool removeExistedModifier = true);
    void RemoveModifier(Sender sender);
    /// Removes that very modifier, not equal ones.
    void RemoveModifier(const Modifier& modifier);
    /// A bare text is an id, not a sender.
    void RemoveModifier(const std::string& id);
    void RemoveModifier(const char* id) { RemoveModifier(std::string(id)); }
    /// Removes the sender's modifiers without `onChange`.
    void RemoveExistedModifier(Sender sender);
    /// Removes all modifiers without `onRemoveModifier`.
    void ClearModifiers();

    /// Timed modifiers: `speed.buffModule().ApplyBuff(this, seconds, modifier)`.
    BuffModule<Modifier>& buffModule();
    void ApplyBuff(Sender sender, const Modifier& buff) { AddModifier(sender, buff); }
    void RemoveBuff(Sender sender, const Modifier&) { RemoveModifier(sender); }
    /// Stops the timers of running buffs and leaves their modifiers on. Destruction does the same.
    void Dispose();

    void DebugValue() const;

    T StartValue{};
    LimitModule<T> limitModule;
    TheSignal<> onChange;
    TheSignal<Modifier> onAddModifier;
    TheSignal<Modifier> onRemoveModifier;

private:
    /// Returns whether this value outlived its listeners.
    template <class Predicate>
    bool RemoveWhere(Predicate matches);
    bool RemoveOf(Sender sender);

    std::vector<Entry> _modifiers;
    std::unique_ptr<BuffModule<Modifier>> _buffModule;
};

extern template class ModifiedValue<float>;
extern template class ModifiedValue<int>;

}  // namespace minnow
