/*
 * Runs scenes through the SDL sound device on SDL's dummy driver and judges the finished mix by
 * its loudest sample, so no speaker is needed. Peak hangs a meter on SDL_mixer's post-mix hook and
 * waits while the audio thread fills it. The other tests compare decoded lengths with those of
 * AudioClip, and check what is reported for a missing device and a broken file.
 */
#include <atomic>
#include <thread>

#include <SDL_mixer.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "platform/sound/SdlSoundDevice.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::HasSubstr;

constexpr int kAudible = 500;  // of 32767

/// The loudest sample in the next third of a second of the mix.
int Peak() {
    // Lives on Peak's stack but is written by the audio thread, hence the atomics.
    struct Meter {
        std::atomic<int> buffersLeft = 14;
        std::atomic<int> peak = 0;
    } meter;
    Mix_SetPostMix(
        [](void* context, Uint8* bytes, int size) {
            auto& meter = *static_cast<Meter*>(context);
            for (const Sint16 sample : std::span(reinterpret_cast<Sint16*>(bytes), size / 2)) {
                meter.peak = std::max<int>(meter.peak, std::abs(sample));
            }
            // Counted down after the samples are read, so that zero means the last buffer is in
            // the peak.
            --meter.buffersLeft;
        },
        &meter);
    while (meter.buffersLeft > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Must come before the meter goes out of scope, or the audio thread would write to a dead
    // stack frame.
    Mix_SetPostMix(nullptr, nullptr);
    return meter.peak;
}

std::unique_ptr<SdlSoundDevice> OpenWithDriver(const char* driver) {
    // SDL reads this when its audio starts, so it has to be set before the device opens.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return SdlSoundDevice::Open();
}

TEST(CapturedMix, ASourceIsHeardUnlessItsGroupIsMutedOrTheDevicePaused) {
    const auto device = OpenWithDriver("dummy");
    ASSERT_TRUE(device);
    TestWorld world;
    world.host.devices.sound = device.get();
    world.LoadScene(R"(
        Music: {components: {AudioSource: {clip: sounds/music_level, group: data/audio/music, loop: true}}}
        Coin: {components: {AudioSource: {clip: sounds/coin, loop: true}}})");
    const auto listen = [&] {
        world.Step();
        return Peak();
    };
    EXPECT_EQ(listen(), 0);
    world.Get<AudioSource>("Music").Play();
    EXPECT_GT(listen(), kAudible);
    Assets::current().Load<AudioMixer>("data/audio/toggles").SetFloat("MusicVolume", AudioMixer::kSilence);
    EXPECT_EQ(listen(), 0);

    // Coin names no group, so it is heard while the music is still muted.
    world.Get<AudioSource>("Coin").Play();
    EXPECT_GT(listen(), kAudible);
    device->SetPaused(true);
    EXPECT_EQ(listen(), 0);
    device->SetPaused(false);
    EXPECT_GT(listen(), kAudible);
    world.Get<AudioSource>("Coin").Stop();
    EXPECT_EQ(listen(), 0);
}

TEST(CapturedMix, EveryShippedSoundDecodesToTheLengthThatTheEngineExpects) {
    const auto device = OpenWithDriver("dummy");
    ASSERT_TRUE(device);
    TestWorld world;
    for (const auto& file : std::filesystem::directory_iterator(world.host.contentFolder / "sounds")) {
        SCOPED_TRACE(file.path());
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples(Mix_LoadWAV(file.path().c_str()),
                                                                       Mix_FreeChunk);
        ASSERT_TRUE(samples);
        // 44100 frames of 2 channels of 2 bytes make 176400 bytes a second, so a chunk of 88200
        // bytes lasts 0.5 s.
        constexpr float kBytesPerSecond = 44'100 * 2 * sizeof(Sint16);
        EXPECT_NEAR(AudioClip("sounds/" + file.path().stem().string()).length(),
                    samples->alen / kBytesPerSecond, 0.001f);
    }
}

TEST(CapturedMix, ABrokenFileIsNamedAndAMissingDeviceOnlyWarns) {
    TestWorld world;
    EXPECT_FALSE(OpenWithDriver("none"));
    EXPECT_THAT(world.log, testing::ElementsAre(HasSubstr("plays silently")));

    TemporaryFolder folder;
    folder.Write("noise.ogg", "OggS and no more of it");
    EXPECT_THAT([&] { OpenWithDriver("dummy")->Prepare(folder.path() / "noise.ogg"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("noise.ogg")));
}

}  // namespace
}  // namespace engine
