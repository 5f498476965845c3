#pragma once

#include "platform/Clock.h"
#include "responder/ArrivalLog.h"
#include "responder/Form1Data.h"
#include "responder/Outbox.h"

#include <optional>
#include <string>

namespace moxtrel {

// Every "%n" of the template replaced by the other player's name and every "%s" by the
// user's own, in one pass: a "%n" or "%s" inside a name stays as it is. The names are cleaned of ';', '"', CR and LF
// first, so that a name shaped by another player cannot make the game run a second command.
std::string FillTemplate(const std::string& templ, const std::string& otherName, const std::string& ownName);

// A name as it may stand inside a console command: without ';', '"', CR and LF.
std::string CommandSafeName(const std::string& name);

// What the main window does with each scanner's ChatScan event (the main window's
// scanner table says which handler serves which scanner): name tracking, or the response
// rules each handler names beside it. No rule answers before
// the player's name is known, none answers a chat line (the text in front of its trigger
// is a speaker and ": "), and none sends an answer whose other player's name is empty. What
// they answer goes to the outbox, which types it when the server listens.
class Responder {
public:
    Responder(Form1Data& data, Clock& clock, Outbox& outbox);

    void OnChatScan1(const std::string& line); // name tracking, then the query on a reload or a rename
    void OnChatScan2(const std::string& line); // rules 7, 4 and 1
    void OnChatScan3(const std::string& line); // name tracking
    void OnChatScan4(const std::string& line); // name tracking
    void OnChatScan5(const std::string& line); // rule 5
    void OnChatScan6(const std::string& line); // rules 2 and 3, then rule 6

    void SendNameQuery();

private:
    bool IsOn(int rule) const;
    void Say(const std::string& message);
    // The rule's template filled with the other player's name, when the rule is on.
    void SayToOther(int rule, const std::string& otherName);
    void SelfDeath(const std::string& line);
    void Greeting(const std::string& line);
    void DuelStart(const std::string& line);
    void GreetOthersAfterOwnArrival(const std::string& line);
    void DuelEnd(const std::string& line);
    void GameOver(const std::string& line);
    void BowAndWishLuck();

    Form1Data& data_;
    Clock& clock_;
    Outbox& outbox_;
    ArrivalLog arrivals_;
    std::optional<double> matchEndedAt_;
};

} // namespace moxtrel
