/*
 * Checks widgets one at a time in tiny scenes. Each test builds its own world, so nothing carries
 * over from one to the next. A test acts through the widget's methods or the Button beside it,
 * runs frames by hand where time matters, and then reads the text, alpha, scale or position that
 * results.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/ServicesWorld.h"
#include "services/widgets/CanvasPositionConverter.h"
#include "services/widgets/Hud.h"
#include "services/widgets/TextButton.h"
#include "services/widgets/TextCounter.h"

namespace minnow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(TextCounter, PassesThroughEachNumberAndCompletesOnlyItsLastCount) {
    ServicesWorld world;
    world.LoadScene("Score: {components: {Text: {}, TextCounter: {_targetText: ., _animationDuration: 1}}}");
    TextCounter& counter = world.First<TextCounter>();
    std::vector<std::string> seen;
    counter.onChangeCompleted.On(counter, [&] { seen.emplace_back("done"); });
    // No frame runs between these two calls, so the count to 100 is replaced before it can show a
    // number or complete.
    counter.SetCount(100);
    counter.SetCount(3);
    // The empty start value makes the first text, 0, count as a change. Running to 1.5 seconds
    // goes past the one-second count, so a second completion shortly after the first would show up
    // in the list too.
    for (std::string last; Time::time() < 1.5; world.Step()) {
        if (const std::string& text = world.First<Text>().text(); text != last) {
            seen.push_back(last = text);
        }
    }
    EXPECT_THAT(seen, ElementsAre("0", "1", "2", "3", "done"));
}

TEST(Hud, StaysHiddenUntilTheLastSenderShowsIt) {
    ServicesWorld world;
    world.LoadScene(R"(
Hud: {components: {Hud: {}, InstanceInstaller: {_instances: [.#Hud]}}}
Bar: {components: {CanvasGroup: {}, HudItem: {}}}
)");
    Hud& hud = world.First<Hud>();
    hud.Hide("boss");
    hud.Hide("popup");
    // Hiding is kept per sender: boss lets go here, but popup still holds the Hud hidden, so alpha
    // has to be exactly 0 after the wait.
    hud.Show("boss");
    world.Advance(0.6f);
    EXPECT_EQ(world.First<CanvasGroup>().alpha(), 0);
    hud.Show("popup");
    world.Advance(0.6f);
    EXPECT_EQ(world.First<CanvasGroup>().alpha(), 1);
}

TEST(TextButton, ReadsOnlyAWholeNumberAndClicksOnlyWhileEnabled) {
    ServicesWorld world;
    world.LoadScene("Buy: {components: {Button: {}, Text: {}, TextButton: {}}}");
    TextButton& button = world.First<TextButton>();
    button.SetText(-250);
    EXPECT_EQ(button.GetInt(), -250);
    button.SetText("1.2K");
    EXPECT_EQ(button.GetInt(), 0);
    EXPECT_THAT(world.log.back(), HasSubstr("Cant parse text to int"));

    // Both rounds click the inner Button, but the TextButton passes a click on just while enabled,
    // hence a count of 1 and not 2.
    for (const bool enabled : {false, true}) {
        button.setEnabled(enabled);
        world.First<Button>().onClick.Invoke();
    }
    EXPECT_EQ(button.onClick.dispatchCount(), 1);
}

TEST(ButtonClickZoom, IgnoresClicksDuringItsPunchAndSoEndsAtItsOwnSize) {
    ServicesWorld world;
    world.LoadScene("Play: {components: {Button: {}, ButtonClickZoom: {}}}");
    const Button& button = world.First<Button>();
    button.onClick.Invoke();
    world.Advance(0.1f);
    EXPECT_GT(button.transform().localScale().x, 1.1f);
    // This click comes while the button is still swollen. 0.4 seconds after the first click the
    // scale must be exactly 1 again, so the second may neither prolong the punch nor shift its
    // resting size.
    button.onClick.Invoke();
    world.Advance(0.3f);
    EXPECT_EQ(button.transform().localScale(), Vector3(1));
}

TEST(ButtonClickZoom, WithoutAButtonIsALoadError) {
    ServicesWorld world;
    EXPECT_THAT(world.ErrorsOf("Play: {components: {ButtonClickZoom: {}}}"), HasSubstr("needs a Button"));
}

TEST(CanvasPositionConverter, MeasuresFromTheCentreOfTheCanvas) {
    ServicesWorld world;
    world.LoadScene(R"(
Eye: {components: {Camera: {fieldOfView: 90}, CameraRef: {}}}
Screen: {components: {RectTransform: {}, Canvas: {}, CanvasRef: {}, CanvasPositionConverter: {}}}
Services: {components: {InstanceInstaller: {_instances: [Eye#CameraRef, Screen#CanvasRef]}}}
Fish: {position: [0, 5, 10]}
)");
    // At 10 units ahead, half of a 90 degree view spans 10 * tan(45) = 10 units. The fish is 5 up,
    // so it appears halfway from the centre to the edge: 480 of 960 canvas units.
    const Vector2 position =
        world.First<CanvasPositionConverter>().GetCanvasPosition(world.Get("Fish").transform());
    EXPECT_LT(distance(position, Vector2(0, 480)), 0.1f);
}

}  // namespace
}  // namespace minnow
