#pragma once

#include "consolebridge/JAConsole.h"
#include "platform/Desktop.h"
#include "outgoing/OutgoingQueue.h"

#include <optional>
#include <string>

namespace moxtrel {

// The outgoing queue's console: the game's, reached through the console bridge.
class DesktopTypist final : public ConsoleTypist {
public:
    explicit DesktopTypist(Desktop& desktop);

    bool ConsoleAnswers() override;
    // A console that did not answer when Moxtrel started is typed into only once the
    // scanners have read it: what it prints in answer to a command typed before that (the
    // reply to the name query) would otherwise fall into the text they start from, which
    // they never answer.
    void HoldUntilRead() { heldUntilRead_ = true; }
    bool HeldUntilRead() const { return heldUntilRead_; }
    void Read() { heldUntilRead_ = false; }
    TypeOutcome Type(const std::string& command) override;
    bool Unsettled() const override;
    bool Settle() override;

private:
    Desktop& desktop_;
    std::optional<JAConsole::InterruptedTyping> interrupted_; // the input line still to put right
    bool heldUntilRead_ = false;
};

} // namespace moxtrel
