/*
 * Shows floating messages on a canvas and checks how long they last, how their panels are reused
 * and where they stand. The presenter takes a panel from its pool for each message, places it over
 * a world point or a moving target, and takes it back after the message has hidden. The spacing
 * tests read the labels' screen rectangles, often on every frame, to see that messages keep clear
 * of each other, of the interface and of marked bodies while things move.
 */
#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/paint/Placement.h"
#include "services/ServicesWorld.h"
#include "services/messages/MessagePresenter.h"

namespace minnow {
namespace {

class Messages : public testing::Test {
protected:
    // The pool has a single panel, so a second message has to show on the panel that the first one
    // used.
    Messages() {
        world.LoadScene(R"(
Eye: {position: [0, 0, -10], components: {Camera: {}}}
Screen:
  components:
    RectTransform: {}
    Canvas: {}
    UiMessagePresenter: {_panelsPool: {_template: ./Panel, _size: 1, _parent: .}}
  children:
    Panel:
      components:
        RectTransform: {}
        CanvasGroup: {}
        CanvasWorldPositionLinker: {}
        Text: {}
        IconLabelDataPanel: {_icon: ./Icon, _txtLabel: .}
      children: {Icon: {components: {Image: {}}}}
)");
    }

    MessagePresenter& messages() const { return world.First<MessagePresenter>(); }

    ServicesWorld world;
};

TEST_F(Messages, OneLastsItsDurationAndLeavesItsPanelToTheNext) {
    const Ref<MessageViewModel> message = messages().GetMessageView(Vector3(1, 0, 0));
    message->SetMessage("+5").SetColor(kBlack).SetIcon(Sprite::Load("sprites/heart")).SetDuration(3);
    const Ref<IconLabelDataPanel> panel = message->panel();
    int hides = 0;
    // Counts the calls, so that a message which reported its end twice would be noticed.
    message->onHide.On(panel, [&] { ++hides; });
    EXPECT_EQ(panel->label().alignment(), Alignment::Left);

    world.Advance(2.9f);
    EXPECT_EQ(panel->canvasGroup().alpha(), 1);
    EXPECT_EQ(hides, 0);
    // At 3.1 s the message has reported its end, but its panel is still taken. Only after a
    // further 0.3 s is the message gone and the panel free.
    world.Advance(0.2f);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(panel->isTook());
    world.Advance(0.3f);
    EXPECT_FALSE(message);

    // The next message gets the same panel and must find nothing of the last one on it: the black
    // is white again, and without an icon the label is centred and no image is found.
    EXPECT_EQ(messages().GetMessageView().SetIcon(nullptr).panel(), panel);
    EXPECT_EQ(panel->label().color(), kWhite);
    EXPECT_EQ(panel->label().alignment(), Alignment::Center);
    EXPECT_FALSE(panel->GetComponentInChildren<Image>());
}

TEST_F(Messages, OneWhosePanelIsGoneStillReportsItsEnd) {
    const Ref<MessageViewModel> message = messages().GetMessageView();
    bool hidden = false;
    // The handler is tied to the presenter and not to the panel, as the panel is about to be
    // destroyed.
    message->onHide.On(messages(), [&] { hidden = true; });
    DestroyNow(message->panel()->object());
    // The setters must still be callable when the panel they would write to is gone.
    message->SetMessage("Miss").SetPosition({});
    // No duration was set, so this also shows that the default one is over by 1.1 s.
    world.Advance(1.1f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(message);
}

/// A screen whose messages hang over the world's origin, 480 up it.
constexpr const char* kMessageScreen = R"(
Eye: {position: [0, 0, -10], components: {Camera: {}}}
Screen:
  components:
    RectTransform: {}
    Canvas: {}
    UiMessagePresenter: {_panelsPool: {_template: ./Panel, _size: 4, _parent: .}}
  children:
    Panel:
      components:
        RectTransform: {}
        CanvasGroup: {}
        CanvasWorldPositionLinker: {}
        IconLabelDataPanel: {_icon: ./Icon, _txtLabel: ./Label}
      children:
        Icon: {components: {RectTransform: {position: [-140, 0], size: [80, 80]}, Image: {}}}
        Label: {components: {RectTransform: {size: [200, 80]}, Text: {}}}
)";

/// Where a message's label stands on the screen.
Rect ShownAt(const Ref<MessageViewModel>& message) {
    // Needs a message that still has its panel, so the tests set durations that outlast their
    // checks.
    const Transform& label = message->panel()->label().transform();
    return *Placement::Of(label).Around(RectOf(label));
}

/// Whether two messages stand so close that they read as one, as "90" beside "170" reads "90170": closer
/// than a word's space side by side, or touching above each other.
bool ReadAsOne(const Rect& one, const Rect& other) {
    // Labels 40 tall have a space of 0.3 * 40 = 12. The smaller height counts, so a small label
    // beside a tall one is judged by its own size.
    const float space = 0.3f * std::min(one.size.y, other.size.y);
    // Grows sideways only: labels in one row need the gap, while stacked ones may stand right
    // above each other as long as they do not overlap.
    return one.Grown({space, 0}).Overlaps(other);
}

TEST(MessageSpacing, MessagesOnOneSpotNeverReadAsOne) {
    ServicesWorld world;
    world.LoadScene(kMessageScreen);
    MessagePresenter& messages = world.First<MessagePresenter>();

    // The three messages ask for the same spot 0.05 s apart and last 2 s, so all of them are still
    // shown when they are compared.
    std::vector<Ref<MessageViewModel>> pile;
    for (const char* text : {"-10", "CRIT", "+7 XP"}) {
        pile.emplace_back(messages.GetMessageView({}).SetMessage(text).SetIcon(nullptr).SetDuration(2));
        world.Advance(0.05f);
    }
    const Ref<MessageViewModel> aside = messages.GetMessageView({4, 0, 0}).SetIcon(nullptr).SetDuration(2);
    world.Advance(0.5f);
    // On this screen the world's origin projects to a height of 480. The first message had the
    // spot to itself, so the later ones have to move.
    EXPECT_NEAR(ShownAt(pile[0]).center().y, 480, 1) << "the first stays on its spot";
    // The label is 200 by 80 in the canvas and 100 by 40 on the screen, so canvas lengths are
    // halved here.
    EXPECT_EQ(ShownAt(pile[0]).size, Vector2(100, 40));
    for (std::size_t one = 0; one < pile.size(); ++one) {
        for (std::size_t other = one + 1; other < pile.size(); ++other) {
            EXPECT_FALSE(ReadAsOne(ShownAt(pile[one]), ShownAt(pile[other]))) << one << " and " << other;
        }
    }
    EXPECT_NEAR(ShownAt(aside).center().y, 480, 1) << "one elsewhere is not moved";

    // Outlasts all four messages. They needed all four panels of the pool, so the next message
    // shows on a used one.
    world.Advance(3);
    const Ref<MessageViewModel> next = messages.GetMessageView({}).SetIcon(nullptr);
    world.Advance(0.2f);
    EXPECT_NEAR(ShownAt(next).center().y, 480, 1) << "a panel back from its pool has lost its move";

    // A bar that is to stay readable is worked round too, but only while it shows.
    Object& bar =
        world.Spawn("components: {RectTransform: {size: [300, 40]}, CanvasGroup: {}, ClearOfMessages: {}}",
                    world.Get("Screen").transform());
    // Lets the message before run out, so that only the bar can push the next one off the spot.
    world.Advance(2);
    const Ref<MessageViewModel> over = messages.GetMessageView({}).SetIcon(nullptr);
    world.Advance(0.2f);
    const Transform& shownBar = bar.transform();
    EXPECT_FALSE(ShownAt(over).Overlaps(*Placement::Of(shownBar).Around(RectOf(shownBar))));
    // The bar stays active but is fully transparent, so it must no longer claim its place.
    bar.GetComponent<CanvasGroup>()->setAlpha(0);
    world.Advance(2);
    const Ref<MessageViewModel> later = messages.GetMessageView({}).SetIcon(nullptr);
    world.Advance(0.2f);
    EXPECT_NEAR(ShownAt(later).center().y, 480, 1);
}

TEST(MessageSpacing, EqualNumbersAsWideAsTheirTextNeverReadAsOne) {
    ServicesWorld world;
    std::string screen = kMessageScreen;
    // The replaced text is 15 characters long. If the wording in kMessageScreen changes, find
    // fails and replace throws instead of testing the wrong label. With a width of 0, the room a
    // label takes has to come from its text.
    screen.replace(screen.find("size: [200, 80]"), 15, "size: [0, 80]");
    world.LoadScene(screen);
    MessagePresenter& messages = world.First<MessagePresenter>();
    std::vector<Ref<MessageViewModel>> pile;
    for (int bite = 0; bite < 4; ++bite) {
        pile.emplace_back(messages.GetMessageView({}).SetMessage("126").SetIcon(nullptr).SetDuration(2));
        world.Advance(0.05f);
    }
    world.Advance(0.5f);
    for (std::size_t one = 0; one < pile.size(); ++one) {
        for (std::size_t other = one + 1; other < pile.size(); ++other) {
            EXPECT_FALSE(ReadAsOne(ShownAt(pile[one]), ShownAt(pile[other]))) << one << " and " << other;
        }
    }
}

TEST(MessageSpacing, UnderTheTopBarAStackGrowsDownwardWhereEachCanBeRead) {
    ServicesWorld world;
    world.LoadScene(kMessageScreen);
    MessagePresenter& messages = world.First<MessagePresenter>();
    // The interface's bar hangs just above the spot, and a badge stands just below it, as over a gate.
    const Object& cover = world.Spawn(
        "components: {RectTransform: {position: [0, 200], size: [1080, 200]}, InterfaceCover: {}}",
        world.Get("Screen").transform());
    // The badge reaches from 45 to 75 below the spot. Only 25 are free between it and the first
    // label, so the stack cannot simply continue there.
    world.Spawn(
        "components: {RectTransform: {position: [0, -120], size: [300, 60]}, CanvasGroup: {}, "
        "ClearOfMessages: {}}",
        world.Get("Screen").transform());

    std::vector<Ref<MessageViewModel>> pile;
    for (int hit = 0; hit < 4; ++hit) {
        pile.emplace_back(messages.GetMessageView({}).SetMessage("-6").SetIcon(nullptr).SetDuration(2));
        world.Advance(0.02f);
    }
    // Read once, as the bar does not move during the test.
    const Rect bar = *Placement::Of(cover.transform()).Around(RectOf(cover.transform()));
    // Looks every 0.05 s and not only at the end, because a label must not cross the bar on its
    // way to its place either.
    for (float wait = 0; wait < 0.5f; wait += 0.05f) {
        world.Advance(0.05f);
        for (std::size_t one = 0; one < pile.size(); ++one) {
            EXPECT_FALSE(ShownAt(pile[one]).Overlaps(bar)) << one << " at " << wait;
        }
    }
    for (std::size_t one = 0; one < pile.size(); ++one) {
        // Growing downward must not push the last label off the lower edge at y = 0.
        EXPECT_GE(ShownAt(pile[one]).min().y, 0) << one << " is on the screen";
        for (std::size_t other = one + 1; other < pile.size(); ++other) {
            EXPECT_FALSE(ShownAt(pile[one]).Overlaps(ShownAt(pile[other]))) << one << " and " << other;
        }
    }
    EXPECT_NEAR(ShownAt(pile[0]).center().y, 480, 1) << "the first stays on its spot";
}

TEST(MessageSpacing, BitesOnAFishThatSwimsOnNeverShowOneNumberOnAnother) {
    ServicesWorld world;
    world.LoadScene(kMessageScreen);
    MessagePresenter& messages = world.First<MessagePresenter>();
    Transform& fish = world.Spawn("position: [0, 0, 0]").transform();
    // Each new number shows on the fish at once, and rides along with it.
    std::vector<Ref<MessageViewModel>> pile;
    // Messages start on frames 0, 10, 20 and 30. The 80 frames take about 1.33 s, less than the 2
    // s each message lasts, so none drops out of the comparison.
    for (int frame = 0; frame < 80; ++frame) {
        fish.setPosition({0.02f * static_cast<float>(frame), 0.03f * static_cast<float>(frame), 0});
        if (frame % 10 == 0 && pile.size() < 4) {
            pile.emplace_back(messages.GetMessageView().SetMessage("60").SetIcon(nullptr).SetDuration(2));
            // The target is set after the message was made without a position, so from here on the
            // place follows the fish.
            pile.back()->SetTarget(fish);
        }
        // The check comes after the frame, so even a number made in this round has to be clear of
        // the others on its first frame.
        world.Advance(1 / 60.0f);
        for (std::size_t one = 0; one < pile.size(); ++one) {
            for (std::size_t other = one + 1; other < pile.size(); ++other) {
                EXPECT_FALSE(ShownAt(pile[one]).Overlaps(ShownAt(pile[other])))
                    << "frame " << frame << ": " << one << " and " << other;
            }
        }
    }
}

TEST(MessageSpacing, AMessageShowsAtOnceOnItsSpotAndNotOnTheWayThere) {
    ServicesWorld world;
    world.LoadScene(kMessageScreen);
    // Over the player, in the middle of the screen, where each panel was last put back.
    world.Spawn("components: {RectTransform: {size: [300, 40]}, CanvasGroup: {}, ClearOfMessages: {}}",
                world.Get("Screen").transform());
    const Ref<MessageViewModel> message =
        world.First<MessagePresenter>().GetMessageView({3, 0, 0}).SetMessage("60").SetIcon(nullptr);
    // One frame is enough for the message to be in place. A panel that slid there from where it
    // was put back would still be near the middle now.
    world.Step();
    const Vector2 first = ShownAt(message).center();
    world.Advance(0.5f);
    EXPECT_NEAR(ShownAt(message).center().y, 480, 1);
    // Only the sideways place is compared, since x = 3 lies well away from the middle where the
    // bar stands.
    EXPECT_NEAR(first.x, ShownAt(message).center().x, 1);
}

TEST(MessageSpacing, AMessageThatRidesOntoAnOlderOneMakesWayAndTheOlderStays) {
    ServicesWorld world;
    world.LoadScene(kMessageScreen);
    MessagePresenter& messages = world.First<MessagePresenter>();
    const Ref<MessageViewModel> older = messages.GetMessageView({}).SetMessage("90").SetIcon(nullptr);
    older->SetDuration(3);
    // The younger rides on a fish that swims through the spot of the older.
    Transform& fish = world.Spawn("position: [0, -3, 0]").transform();
    const Ref<MessageViewModel> younger = messages.GetMessageView().SetMessage("170").SetIcon(nullptr);
    younger->SetDuration(3).SetTarget(fish);
    // Lets both messages settle before the place of the older one is recorded.
    world.Advance(0.5f);
    const Rect stays = ShownAt(older);
    for (int frame = 0; frame < 90; ++frame) {
        // Rises from -3 by 0.07 a frame and passes the older message's point at about frame 43,
        // since 3 / 0.07 is 42.9. The run takes 0.5 + 1.5 = 2 s, within the 3 s of both messages.
        fish.setPosition({0, -3 + 0.07f * static_cast<float>(frame), 0});
        world.Advance(1 / 60.0f);
        EXPECT_FALSE(ShownAt(younger).Overlaps(ShownAt(older))) << "frame " << frame;
        // The younger message has to give way; the older one may not be pushed aside by more than
        // half a unit.
        EXPECT_NEAR(ShownAt(older).center().x, stays.center().x, 0.5f) << "frame " << frame;
    }
}

TEST(MessageSpacing, AMessageThatTheCameraCarriesUnderTheTopBarIsPlacedAfreshInSight) {
    ServicesWorld world;
    world.LoadScene(kMessageScreen);
    const Object& cover = world.Spawn(
        "components: {RectTransform: {position: [0, 300], size: [1080, 200]}, InterfaceCover: {}}",
        world.Get("Screen").transform());
    const Ref<MessageViewModel> message =
        world.First<MessagePresenter>().GetMessageView({}).SetMessage("+7 XP").SetIcon(nullptr);
    message->SetDuration(3);
    Transform& eye = world.Get("Eye").transform();
    // The bar belongs to the canvas, so its rectangle holds while the camera moves and need not be
    // read again.
    const Rect bar = *Placement::Of(cover.transform()).Around(RectOf(cover.transform()));
    // The player swims down, and the point where the message belongs rises up the screen.
    for (int frame = 0; frame < 90; ++frame) {
        // The camera sinks by 0.03 a frame, 2.67 in all, and that lifts the message's point
        // towards the bar. The message has to find a new place before it touches the bar, not
        // after.
        eye.setPosition({0, -0.03f * static_cast<float>(frame), -10});
        world.Advance(1 / 60.0f);
        EXPECT_FALSE(ShownAt(message).Overlaps(bar)) << "frame " << frame;
    }
}

TEST(MessageSpacing, AMessageNeverLandsOnThePlayerNorStaysUnderItAsItSwims) {
    ServicesWorld world;
    world.LoadScene(kMessageScreen);
    // A body of the world, such as the player's, right where the message belongs.
    Transform& player =
        world.Spawn("position: [0, 0.3, 0]\ncomponents: {ClearOfMessages: {_radius: 0.6, _watched: true}}")
            .transform();
    const Ref<MessageViewModel> message =
        world.First<MessagePresenter>().GetMessageView({}).SetMessage("Level Up!").SetIcon(nullptr);
    message->SetDuration(3);
    const Camera& camera = world.First<Camera>();
    // Projects the body's centre and a point 0.6 to its right to get the radius on the screen. The
    // 0.6 has to match _radius above. The result is the square around the circle, which is
    // stricter at the corners.
    const auto onScreen = [&](const Transform& body) {
        const Vector2 middle(camera.WorldToScreenPoint(body.position()));
        const float radius =
            glm::distance(Vector2(camera.WorldToScreenPoint(body.position() + Vector3(0.6f, 0, 0))), middle);
        return Rect{middle - radius, Vector2(2 * radius)};
    };
    world.Advance(0.5f);
    // The body reaches from 0.3 - 0.6 = -0.3 to 0.9 in height and so covers the origin. The
    // message cannot take its own spot.
    EXPECT_FALSE(ShownAt(message).Overlaps(onScreen(player)));

    // The player swims down through where the message stands.
    const Rect landed = ShownAt(message);
    for (int frame = 0; frame < 60; ++frame) {
        // Sinks by 0.1 a frame to 0.3 - 5.9 = -5.6, and the message must step aside on every frame
        // where the two would meet.
        player.setPosition({0, 0.3f - 0.1f * static_cast<float>(frame), 0});
        world.Advance(1 / 60.0f);
        EXPECT_FALSE(ShownAt(message).Overlaps(onScreen(player))) << "frame " << frame;
    }
    // Makes sure the swim really forced a move; otherwise the loop could pass with a message that
    // was never in the way.
    EXPECT_NE(ShownAt(message), landed);
}

}  // namespace
}  // namespace minnow
