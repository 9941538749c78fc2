/*
 * Binds one currency's model and presenter in a scene's container, taking the model type from the
 * presenter's `Model` alias so that the two always match.
 */
#pragma once

#include "engine/inject/Installer.h"
#include "services/currencies/CurrencyPresenter.h"
#include "services/currencies/energy/EnergyCurrencyRefillByTimeController.h"

namespace minnow {

/// Gives a scene the model and the presenter of one currency.
template <class Presenter>
class CurrencyInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.BindNew<typename Presenter::Model>();
        container.BindNew<Presenter>();
    }
};

class SoftCurrencyInstaller final : public CurrencyInstaller<SoftCurrencyPresenter> {};
class HardCurrencyInstaller final : public CurrencyInstaller<HardCurrencyPresenter> {};
class TicketCurrencyInstaller final : public CurrencyInstaller<TicketCurrencyPresenter> {};
class XpCurrencyInstaller final : public CurrencyInstaller<XpCurrencyPresenter> {};

/// Gives a scene energy, and its refill.
class EnergyCurrencyInstaller final : public CurrencyInstaller<EnergyCurrencyPresenter> {
public:
    void InstallBindings(Container& container) override {
        // The override replaces the base method, so it has to call it to keep the energy model and
        // presenter bound. The refill controller is injected with that same model type.
        CurrencyInstaller::InstallBindings(container);
        container.BindNew<EnergyCurrencyRefillByTimeController>();
    }
};

}  // namespace minnow
