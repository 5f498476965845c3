#pragma once

#include "ChatScan/ConsoleReading.h"
#include "ChatScan/PollGroup.h"
#include "platform/Desktop.h"

#include <functional>
#include <string>

namespace moxtrel {

// The behaviour of one ChatScan control: it watches the game console and reports the
// last complete line every time the console text's length changes. The host's shared
// tick polls it every 100 ms with the reading it shares among the thread's scanners
// (PollGroup); the scanner owns no timer and no thread.
//
// A poll compares the console text's length first and needs the whole text only when it
// differs from the compared snapshot's: nothing but the length decides whether a poll
// reports, and six scanners reading 32 KB ten times a second cost a full console's worth
// of copying for nothing.
class ChatScanner final : public PollMember {
public:
    using ChatScanHandler = std::function<void(const std::string& chatLine)>;

    // Takes the two snapshots of the console text as it stands now; a console that does
    // not answer gives its text to the compared one on the first poll it answers.
    explicit ChatScanner(Desktop& desktop);

    ChatScanner(const ChatScanner&) = delete;
    ChatScanner& operator=(const ChatScanner&) = delete;

    // The handler of the ChatScan event, called synchronously inside the poll.
    void SetChatScanHandler(ChatScanHandler handler);

    // PollMember
    bool WantsWholeText(std::size_t length) const override;
    void Poll(ConsoleReading& reading) override;
    // A poll on its own, with a reading of its own.
    void Poll();

    void Send(const std::string& text);
    void Say(const std::string& text);

    const std::string& ConsoleTxt() const { return consoleTxt_; }
    const std::string& NewTxt() const { return newTxt_; }
    bool IsRaisingEvent() const { return raising_; }

private:
    void TakeFreshRead(const JAConsole::PaneReading& pane);

    Desktop& desktop_;
    std::string consoleTxt_; // the current snapshot
    std::string newTxt_;     // the snapshot the current one is compared with
    ChatScanHandler handler_;
    // Set while the handler runs. A handler that lets events run (the responder's pause)
    // would otherwise let the next tick report the same change again and again.
    bool raising_ = false;
    // Set from the event (or the creation) until the fresh read of the compared snapshot
    // that follows it, which wants the whole text whatever its length.
    bool awaitingFreshRead_ = false;
};

} // namespace moxtrel
