#pragma once

#include <string>
#include <vector>

namespace moxtrel {

enum class LineOrigin {
    Other,   // anything else: the rules may look at it
    Moxtrel, // the echo or the server's chat line of a command Moxtrel typed
    Player,  // the player's own chat line or console echo, not Moxtrel's
};

// Tells the console lines that Moxtrel's own typing caused from the rest, so that no rule
// answers them: an answer holding a trigger would otherwise answer itself without end.
// Lines are compared in the form the game shows them, never with what was typed: colour
// codes removed, the command split at ';' outside quotes and stripped of '"', and the
// chat line cut where the server cuts it. The server's chat line comes a round trip
// later, or never when the server ignored the command; nothing waits for it.
class OwnOutput {
public:
    // A command Moxtrel typed into the game, at that moment.
    void NoteTyped(const std::string& command, double seconds);
    // Where a console line comes from; a line matched to a typed command uses up that match
    // (each typed command matches at most one echo and one chat line).
    LineOrigin Classify(const std::string& line, const std::string& userName, double seconds);

private:
    struct Said {
        bool team;             // say_team: the chat line has the team form
        std::string text;      // the text as the chat line shows it
        std::size_t codeBytes; // the colour codes the text had, which the line's length counted
    };
    struct Typed {
        double seconds;
        std::string echo;
        std::vector<Said> said;
        bool echoSeen = false;
        bool chatSeen = false;
    };

    void Forget(double seconds);
    bool TakeEcho(const std::string& line);
    bool TakeChatLine(const std::string& line, const std::string& shownName);

    std::vector<Typed> typed_; // oldest first
};

} // namespace moxtrel
