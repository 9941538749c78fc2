#pragma once

namespace minnow {

/// Something that stands still while the scene is paused. What that means is its own business.
class IPaused {
public:
    /// The manager sets it just after each `Pause` and `Continue`.
    bool isPaused() const { return _isPaused; }
    void setIsPaused(bool isPaused) { _isPaused = isPaused; }

    virtual void Pause() = 0;
    /// Also reaches a listener that joined during the pause, and so never had its `Pause`.
    virtual void Continue() = 0;

protected:
    virtual ~IPaused() = default;

private:
    bool _isPaused = false;
};

}  // namespace minnow
