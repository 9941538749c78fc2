#pragma once

#include <vector>

#include "engine/inject/Container.h"
#include "services/currencies/CurrencyModel.h"

namespace minnow {

class CurrencyDisplay;

/// Keeps every display of one currency up to date.
class CurrencyPresenter : public Referable, public IDisposable {
public:
    static void Describe(Fields<CurrencyPresenter>& fields);

    virtual CurrencyModel& model() const = 0;
    /// Where coins fly to: the last display that was added as the main one, or else the first.
    Ref<CurrencyDisplay> mainDisplay() const { return _mainDisplay; }

    void AddDisplay(CurrencyDisplay& display, bool main);
    void Dispose() override { _subscription.Off(); }

    /// Earns at once, so that no end of the scene or of the game can lose it, and leaves it off the
    /// displays until `CountIn` counts it as it arrives, share by share.
    void EarnUnseen(float amount);
    void CountIn(float amount);
    /// What the displays count: the saved amount but what is still on its way.
    float shownAmount() const { return model().amount() - _unseen; }

private:
    void OnInject();
    void OnChange();

    std::vector<Ref<CurrencyDisplay>> _displays;
    Ref<CurrencyDisplay> _mainDisplay;
    float _unseen = 0;
    float _shown = 0;  // what the displays were last told
    ISignalCallback _subscription;
};

/// The presenter that is injected with the scene's `TModel`.
template <class TModel>
class TypedCurrencyPresenter : public CurrencyPresenter {
public:
    using Model = TModel;

    static void Describe(Fields<TypedCurrencyPresenter>& fields) {
        fields.template Extends<CurrencyPresenter>();
        fields.Inject(&TypedCurrencyPresenter::_model);
    }

    Model& model() const final { return *_model; }

private:
    Ref<Model> _model;
};

class SoftCurrencyPresenter final : public TypedCurrencyPresenter<SoftCurrencyModel> {};
class HardCurrencyPresenter final : public TypedCurrencyPresenter<HardCurrencyModel> {};
class TicketCurrencyPresenter final : public TypedCurrencyPresenter<TicketCurrencyModel> {};
class EnergyCurrencyPresenter final : public TypedCurrencyPresenter<EnergyCurrencyModel> {};
class XpCurrencyPresenter final : public TypedCurrencyPresenter<XpCurrencyModel> {};

}  // namespace minnow
