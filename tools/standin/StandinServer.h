#pragma once

// The server at the other end of the stand-in game, as its client meets it: the flood
// guard on what the client sends, and the chat lines of the says it takes, which come back
// one round trip later. Times are milliseconds on one monotonic clock, given by the caller.

#include "tools/standin/ChatLine.h"
#include "tools/standin/FloodGuard.h"

#include <deque>
#include <string>
#include <vector>

namespace moxtrel::standin {

// A round trip to a server on the internet; a listen server answers within the frame.
constexpr long long DefaultRoundTrip = 40;

struct ServerRules {
    long long floodSpacing = DedicatedServerFloodSpacing; // 0: no guard
    long long roundTrip = DefaultRoundTrip;
};

// A player hosting the game: no guard, and chat comes back at once.
constexpr ServerRules ListenServer{0, 0};

class StandinServer {
public:
    void SetRules(const ServerRules& rules);
    const ServerRules& Rules() const { return rules_; }

    // A command from the client's command text, as it went to the server, from `speaker`:
    // true when the server took it. A taken `say` or `say_team` with something to say
    // sends back its chat line. The emotes ride in the player's movement instead: always
    // taken, past the guard, which they neither meet nor start again.
    bool Command(const std::string& command, const std::string& speaker, long long now);
    // A say from the game's chat box: the text as typed, sent whole.
    bool Chat(const std::string& text, ChatChannel channel, const std::string& speaker, long long now);
    // The engine's userinfo, which a rename sends: always carried out, but it starts the
    // guard's spacing again.
    void Userinfo(long long now);

    // The prints that have come back by `now`, in the order the server sent them.
    std::vector<std::string> TakeArrived(long long now);

private:
    struct Reply {
        long long due;
        std::string print;
    };
    void Send(std::string print, long long now);

    ServerRules rules_;
    FloodGuard guard_;
    std::deque<Reply> replies_;
};

} // namespace moxtrel::standin
