#pragma once

// The cooldown of a skeleton button: the covers shrink and fade from the start
// to the end, then the button is ready again.
class ButtonCooldown final {
public:
    // Starts a cooldown; a total (or remaining time) of 0 or less ends it at once.
    // Returns true while it runs.
    bool start(float remaining, float total);
    // One frame; returns true on the frame the cooldown ends.
    bool tick(float elapsed);

    bool isRunning() const { return running_; }
    float remaining() const { return remaining_; }
    float total() const { return total_; }
    // Scale of the growing cover: 0 at the start to -base at the end.
    float growingCoverScale(float base) const;
    // Opacity of the fading cover: 250 at the start to 125 at the end.
    int fadingCoverOpacity() const;

private:
    float remaining_ = 0;
    float total_ = 0;
    bool running_ = false;
};
