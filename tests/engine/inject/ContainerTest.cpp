/*
 * Checks how long bindings live and whom they serve. Installers bind a Wallet or an existing
 * Stall, Shopper asks for both, and the tests swap scenes and look at what a Shopper got. What the
 * project binds outlasts scenes, while what a scene binds goes with it.
 */
#include "engine/inject/Container.h"
#include "engine/inject/Installer.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

struct Wallet final : Referable, IDisposable {
    explicit Wallet(int& disposals) : disposals(disposals) {}
    void Dispose() override { ++disposals; }

    int& disposals;
};

struct WalletInstaller final : Installer {
    void InstallBindings(Container& container) override { container.BindNew<Wallet>(disposals); }

    // Static, so it can be read after the wallets are gone, but it also carries over between
    // tests; the fixture sets it back to 0.
    static inline int disposals = 0;
};

struct Stall final : Component {};

struct Shopper final : Component {
    static void Describe(Fields<Shopper>& fields) {
        fields.Inject(&Shopper::wallet);
        fields.Inject(&Shopper::stall).Optional();
    }

    // Notes whether injection came before OnCreate, which the wallet field alone could not show
    // afterwards.
    void OnCreate() override { hadWalletOnCreate = static_cast<bool>(wallet); }

    Ref<Wallet> wallet;
    Ref<Stall> stall;
    bool hadWalletOnCreate = false;
};

struct ContainerTest : testing::Test {
    ContainerTest() {
        world.registry.Add<WalletInstaller, Stall, Shopper>();
        WalletInstaller::disposals = 0;
    }

    TestWorld world;
};

TEST_F(ContainerTest, TheProjectServesEverySceneAndASceneOnlyItself) {
    world.AddAsset("templates/project", "components: {WalletInstaller: {}}");
    Scenes::current().InstallProject(Assets::current().LoadTemplate("templates/project"));
    // Asleep is inactive and stands before Market, yet gets its Stall, so neither activity nor
    // order in the scene may matter.
    world.LoadScene(R"(
Asleep: {active: false, components: {Shopper: {}}}
Market: {components: {Stall: {}, InstanceInstaller: {_instances: [Market#Stall]}}})");
    const Ref<Wallet> wallet = world.Get<Shopper>("Asleep").wallet;
    EXPECT_TRUE(world.Get<Shopper>("Asleep").stall);

    world.LoadScene("");
    const Ref<Shopper> later = world.Spawn("components: {Shopper: {}}").GetComponent<Shopper>();
    EXPECT_TRUE(later->hadWalletOnCreate);
    EXPECT_EQ(later->wallet.get(), &*wallet);
    EXPECT_FALSE(later->stall);
}

TEST_F(ContainerTest, WhatASceneMadeIsDisposedWithItAndMissedAfterwards) {
    world.LoadScene("Bank: {components: {WalletInstaller: {}}}");
    world.LoadScene("Broke: {components: {Shopper: {}}}");
    // Nobody in Bank asks for the wallet, yet it is made, and disposed exactly once.
    EXPECT_EQ(WalletInstaller::disposals, 1);
    EXPECT_EQ(world.TakeErrors(), "Broke (Shopper): needs a Wallet, which no installer binds\n");
}

}  // namespace
}  // namespace engine
