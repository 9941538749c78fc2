/*
 * Plays sources into a recording device and checks the gain of each sound that is still heard. The
 * fixture puts the device into the world's host, tests spawn sources from YAML fields, and GainsOf
 * then lists one gain per playing voice of a clip, so an empty list means silence. The last test
 * turns to the reading of Ogg files and the errors for missing or damaged ones.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OggLength.h"
#include "engine/scene/Time.h"
#include "support/RecordingSoundDevice.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() { world.host.devices.sound = &speaker; }

    // The fields are either a map in braces or just the path of the clip.
    AudioSource& Source(const std::string& fields) {
        return *world.Spawn("components: {AudioSource: " + fields + "}").GetComponent<AudioSource>();
    }

    // Declared before the world, so it is destroyed after it and the host's pointer stays valid
    // while the world is torn down.
    RecordingSoundDevice speaker;
    TestWorld world;
};

TEST_F(AudioSourceTest, ASoundLastsItsClipInRealTimeAndStartsOverWhenPlayedAgain) {
    AudioSource& source = Source("sounds/victory");
    // With game time stopped, only real time can bring the sound to its end.
    Time::setTimeScale(0);
    for (int play = 0; play < 2; ++play) {
        // The second Play comes with 0.1 seconds left. Had it not started over, the sound would
        // have ended during the next Advance; the single gain shows that no second voice was added
        // either.
        source.Play();
        world.Advance(source.clip().length() - 0.1f);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_THAT(speaker.GainsOf("victory"), ElementsAre(1));
    }
    world.Advance(0.2f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THAT(speaker.GainsOf("victory"), IsEmpty());
}

TEST_F(AudioSourceTest, ALoopEndsWithItsSourceButASingleSoundRingsOut) {
    Source("{clip: sounds/coin, loop: true, playOnEnable: true}");
    world.Advance(5);
    EXPECT_THAT(speaker.GainsOf("coin"), ElementsAre(1));
    Source("sounds/victory").Play();
    AudioSource& hidden = Source("sounds/hurt");
    // The object is switched off before Play, so the sound must not start at all.
    hidden.object().SetActive(false);
    hidden.Play();

    // The empty scene takes all the sources away. The loop would never end by itself and is cut,
    // while the single sound plays to its end without its source.
    world.LoadScene("{}");
    world.Step();
    EXPECT_THAT(speaker.GainsOf("coin"), IsEmpty());
    EXPECT_THAT(speaker.GainsOf("victory"), ElementsAre(1));
    EXPECT_THAT(speaker.GainsOf("hurt"), IsEmpty());
}

TEST_F(AudioSourceTest, VolumeAndMixersInSeriesMultiply) {
    AudioSource& source = Source("{clip: sounds/coin, loop: true, playOnEnable: true}");
    AudioMixer& toggles = Assets::current().Load<AudioMixer>("data/audio/toggles");
    Assets::current().Load<AudioMixer>("data/audio/sliders").SetFloat("SoundVolume", -14);
    toggles.SetFloat("SoundsVolume", -6);
    source.setVolume(0.5f);
    world.Step();
    // The mixers' decibels add up to -20, a factor of 10^(-20/20) = 0.1, and the source's own
    // volume of 0.5 makes it 0.05.
    EXPECT_THAT(speaker.GainsOf("coin"), ElementsAre(FloatNear(0.05f, 1e-4f)));
    // SoundVolume belongs to the sliders; the toggles' parameter is SoundsVolume, and an unknown
    // name throws.
    EXPECT_THROW(toggles.SetFloat("SoundVolume", 0), std::out_of_range);
}

TEST_F(AudioSourceTest, NewerMusicCrossFadesWithOlderWhichReturnsAfterIt) {
    // The opening brace is left out here because each source puts its own clip in front.
    const std::string music =
        "loop: true, playOnEnable: true, group: data/audio/music, fadeIn: 1, fadeOut: 1}";
    Source("{clip: sounds/music_level, " + music);
    world.Advance(2);
    AudioSource& boss = Source("{clip: sounds/music_boss, " + music);
    world.Advance(0.25f);
    // A quarter into the one-second fade the two gains are 0.75 and 0.25, so they sum to 1.
    EXPECT_THAT(speaker.GainsOf("music_level"), ElementsAre(FloatNear(0.75f, 0.02f)));
    EXPECT_THAT(speaker.GainsOf("music_boss"), ElementsAre(FloatNear(0.25f, 0.02f)));

    world.Advance(2);
    boss.Stop();
    world.Advance(0.5f);
    EXPECT_THAT(speaker.GainsOf("music_boss"), ElementsAre(FloatNear(0.5f, 0.02f)));
    world.Advance(0.6f);
    // 1.1 seconds after Stop the fade is over, and the older music is back at full gain without
    // another Play.
    EXPECT_THAT(speaker.GainsOf("music_level"), ElementsAre(1));
    EXPECT_THAT(speaker.GainsOf("music_boss"), IsEmpty());
}

TEST_F(AudioSourceTest, MissingAndBrokenSoundsAreNamed) {
    EXPECT_THAT(world.ErrorsOf("A: {components: {AudioSource: sounds/nothing}}"),
                HasSubstr("sounds/nothing"));

    TemporaryFolder folder;
    const std::string whole = folder.Read(world.host.contentFolder / "sounds/coin.ogg");
    // In turn: an empty file, one cut inside the first page's header, one short of its last byte,
    // one without the Ogg signature, and one whose first packet names another codec. The
    // replacement has the same length as "vorbis", so nothing else in the file shifts.
    for (const std::string& bytes : {std::string(), whole.substr(0, 20), whole.substr(0, whole.size() - 1),
                                     "RIFF" + whole.substr(4), std::string(whole).replace(29, 6, "theora")}) {
        folder.Write("broken.ogg", bytes);
        EXPECT_THAT([&] { OggLength(folder.path() / "broken.ogg"); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("broken.ogg")));
    }
}

}  // namespace
}  // namespace engine
