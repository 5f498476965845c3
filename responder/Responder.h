#pragma once

#include "platform/Clock.h"
#include "responder/ArrivalLog.h"
#include "responder/Form1Data.h"
#include "responder/Outbox.h"
#include "responder/PlayerName.h"
#include "responder/ScannerRow.h"

#include <optional>
#include <string>

namespace moxtrel {

// Every "%n" of the template replaced by the other player's name and every "%s" by the
// user's own, in one pass: a "%n" or "%s" inside a name stays as it is. The names are made
// command-safe first, so that a name shaped by another player cannot make the game run a second command.
std::string FillTemplate(const std::string& templ, const std::string& otherName, const std::string& ownName);

// The rules, run for each line a scanner reports as its row of the scanner table says:
// the player's name, then the row's rules in order. No rule answers before the player's
// name is known, none answers a chat line (the text in front of its trigger is a speaker
// and ": "), and none sends an answer whose other player's name is empty. What they answer
// goes to the outbox, which types it when the server listens, and refuses answers while
// they are paused.
class Responder {
public:
    Responder(Form1Data& data, PlayerName& name, Clock& clock, Outbox& outbox);

    void Run(const ScannerRow& row, const std::string& line);

private:
    // Whether a rule goes on to the next rule of its row.
    enum class Then { Next, EndRow };
    struct RuleStep {
        int rule;
        Then (Responder::*run)(const std::string& line);
    };
    static const RuleStep kRuleSteps[];

    void FollowName(const ScannerRow& row, const std::string& line);
    bool IsOn(int rule) const;
    void Say(const std::string& message);
    // The rule's template filled with the other player's name, when the rule is on.
    void SayToOther(int rule, const std::string& otherName);
    Then SelfDeath(const std::string& line);
    Then Greeting(const std::string& line);
    Then DuelStart(const std::string& line);
    Then GreetOthersAfterOwnArrival(const std::string& line);
    Then DuelWon(const std::string& line);
    Then DuelLost(const std::string& line);
    Then GameOver(const std::string& line);
    void BowAndWishLuck(const std::string& otherName);

    Form1Data& data_;
    PlayerName& name_;
    Clock& clock_;
    Outbox& outbox_;
    ArrivalLog arrivals_;
    std::optional<double> matchEndedAt_;
};

} // namespace moxtrel
