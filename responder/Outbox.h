#pragma once

#include <functional>
#include <optional>
#include <string>

namespace moxtrel {

// Where the rules and the name tracking put what they want typed into the game. Nothing is
// typed at once: the outgoing queue behind it paces what goes to the server.
class Outbox {
public:
    // The text of a delayed answer, read when it falls due; nothing when it is no longer
    // to be sent.
    using LateCommand = std::function<std::optional<std::string>()>;

    // One command of an answer, called for by the line just read.
    virtual void Answer(const std::string& command) = 0;
    // An answer that falls due the given seconds after the line that called for it.
    virtual void AnswerAfter(double seconds, LateCommand command) = 0;
    // The bare "name" query, which the client answers itself.
    virtual void AskName() = 0;
    // False while the player has paused the answers: an answer given meanwhile is dropped.
    virtual bool TakesAnswers() const = 0;

protected:
    ~Outbox() = default;
};

} // namespace moxtrel
