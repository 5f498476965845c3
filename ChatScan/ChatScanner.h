#pragma once

#include "ChatScan/PollGroup.h"
#include "consolebridge/JAConsole.h"
#include "platform/Desktop.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace moxtrel {

// The behaviour of one ChatScan control: it raises its event once for every new line of
// the game console, in order. The thread's shared tick (PollGroup) reads the console and
// hands it the lines; the scanner owns no timer, no thread and no reading of its own.
//
// The echo of a command typed through its own Send or Say ("]" and the command) is never
// reported by it: a host that answers a line from its handler does not hear itself.
class ChatScanner final : public PollMember {
public:
    using ChatScanHandler = std::function<void(const std::string& chatLine)>;

    // How many echoes of its own commands it waits for at most; an older one is forgotten.
    static constexpr std::size_t kMaxAwaitedEchoes = 32;

    explicit ChatScanner(Desktop& desktop);

    ChatScanner(const ChatScanner&) = delete;
    ChatScanner& operator=(const ChatScanner&) = delete;

    // The handler of the ChatScan event, called synchronously inside the tick.
    void SetChatScanHandler(ChatScanHandler handler);

    // PollMember
    void OnLine(const std::string& line) override;

    // Typed at once: the control does not pace. A server ignores a client's command that
    // comes within a second of its previous one, so a host that calls these spaces them
    // itself (Moxtrel never calls them; its own outgoing queue paces what it types). When
    // the console stopped on the scanner's previous typing, the input line is put right
    // first, and nothing is typed while that cannot be done.
    void Send(const std::string& text);
    void Say(const std::string& text);

private:
    void Type(const std::string& command);

    Desktop& desktop_;
    ChatScanHandler handler_;
    std::deque<std::string> awaitedEchoes_;                   // of commands typed, oldest first
    std::optional<JAConsole::InterruptedTyping> interrupted_; // the input line still to put right
};

} // namespace moxtrel
