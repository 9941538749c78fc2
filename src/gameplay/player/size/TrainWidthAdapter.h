#pragma once

#include "services/modules/SizeModule.h"

namespace engine {
class TrailRenderer;
}

namespace minnow {

/// Sizes the width of a trail.
class TrainWidthAdapter final : public SizeModule {
public:
    static void Describe(Fields<TrainWidthAdapter>& fields);

private:
    void InitStartSize() override {}
    void UpdateSize() override;

    Ref<TrailRenderer> _trailRenderer;
};

}  // namespace minnow
