#pragma once

#include "engine/scene/Time.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "support/TestLevel.h"

namespace minnow {

/// An arena with one harmless fish that cannot swim, 5 to the player's right, for trying parts on.
class StillFish : public TestLevel {
public:
    /// `parts` is the body of the fish's `Size/Attacks` object, in flow style.
    explicit StillFish(const std::string& parts = "")
        : TestLevel(fmt::format("Fish: {{extends: templates/fishes/sprat, position: [5, 1, 0], "
                                "components: {{Agent: {{speed: 0}}}}, "
                                "children: {{Size: {{children: {{Attacks: {{{}}}}}}}}}}}",
                                parts)) {}

    CharacterView& fish() const { return Get<CharacterView>("Fish"); }
    bool held() const { return fish().movement().blocker().isBlocked(); }
    /// The fish's `index`th part of that class.
    template <class T>
    T& Own(int index = 0) const {
        return *fish().GetComponentsInChildren<T>(true).at(index);
    }

    /// A list to which each dispatch adds its time, in seconds from now.
    template <class Signal>
    const std::vector<float>& Record(Signal& signal) {
        // The subscription keeps it, because signals still fire as the scene ends.
        const auto times = std::make_shared<std::vector<float>>();
        signal.On(fish(), [times, start = Time::time()] {
            times->push_back(static_cast<float>(Time::time() - start));
        });
        return *times;
    }
};

/// Matches a record, give or take a few frames.
inline auto At(std::vector<float> seconds) {
    return testing::Pointwise(testing::FloatNear(0.07f), seconds);
}

}  // namespace minnow
