/*
 * Adds the message components to the registry, with the base presenter and its scene-wide subclass
 * as separate types.
 */
#include "services/messages/RegisterMessages.h"

#include "engine/content/Registry.h"
#include "services/messages/ClearOfMessages.h"
#include "services/messages/MessagePresenter.h"

namespace minnow {

void RegisterMessages(Registry& registry) {
    registry.Add<IconLabelDataPanel, MessagePresenter, UiMessagePresenter, ClearOfMessages>();
}

}  // namespace minnow
