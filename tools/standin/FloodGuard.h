#pragma once

// A dedicated server's guard against a client that floods it with commands: a command that
// arrives within the spacing of the same client's previous one is ignored, and every
// command, ignored or not, starts the spacing again. What rides in the player's movement
// (the emotes) is no command and never meets it.

namespace moxtrel::standin {

// The engine's default on a dedicated server.
constexpr long long DedicatedServerFloodSpacing = 1000;

class FloodGuard {
public:
    // 0 switches the guard off, as on a listen server.
    void SetSpacing(long long milliseconds) { spacing_ = milliseconds; }
    long long Spacing() const { return spacing_; }

    // A client command arriving at `now`: true when the server carries it out.
    bool Admit(long long now)
    {
        const bool taken = spacing_ <= 0 || !heardBefore_ || now - last_ >= spacing_;
        Restart(now);
        return taken;
    }
    // The engine's own commands are carried out regardless, but still start the spacing.
    void Restart(long long now)
    {
        last_ = now;
        heardBefore_ = true;
    }

private:
    long long spacing_ = DedicatedServerFloodSpacing;
    long long last_ = 0;
    bool heardBefore_ = false;
};

} // namespace moxtrel::standin
