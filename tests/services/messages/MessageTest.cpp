#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/images/Image.h"
#include "services/ServicesWorld.h"
#include "services/messages/MessagePresenter.h"

namespace minnow {
namespace {

class Messages : public testing::Test {
protected:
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
    message->onHide.On(panel, [&] { ++hides; });
    EXPECT_EQ(panel->label().alignment(), Alignment::Left);

    world.Advance(2.9f);
    EXPECT_EQ(panel->canvasGroup().alpha(), 1);
    EXPECT_EQ(hides, 0);
    world.Advance(0.2f);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(panel->isTook());
    world.Advance(0.3f);
    EXPECT_FALSE(message);

    EXPECT_EQ(messages().GetMessageView().SetIcon(nullptr).panel(), panel);
    EXPECT_EQ(panel->label().color(), kWhite);
    EXPECT_EQ(panel->label().alignment(), Alignment::Center);
    EXPECT_FALSE(panel->GetComponentInChildren<Image>());
}

TEST_F(Messages, OneWhosePanelIsGoneStillReportsItsEnd) {
    const Ref<MessageViewModel> message = messages().GetMessageView();
    bool hidden = false;
    message->onHide.On(messages(), [&] { hidden = true; });
    DestroyNow(message->panel()->object());
    message->SetMessage("Miss").SetPosition({});
    world.Advance(1.1f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(message);
}

}  // namespace
}  // namespace minnow
