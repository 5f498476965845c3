/*
 * Builds the speaker prefix of each chat form and tests console lines against it. IsChatOf needs a
 * known speaker, while IsSpokenBefore only looks for the separator in front of a trigger.
 */
#include "responder/ChatForm.h"

#include "responder/TextOps.h"

namespace moxtrel {

namespace {

// Every chat form ends its speaker with this.
constexpr char kSpeakerEnd[] = ": ";

constexpr ChatForm kChatForms[] = {ChatForm::Public, ChatForm::Team, ChatForm::Private};

} // namespace

std::string ChatPrefix(ChatForm form, const std::string& shownName)
{
    switch (form) {
    case ChatForm::Team:
        return "(" + shownName + ")" + kSpeakerEnd;
    case ChatForm::Private:
        return "[" + shownName + "]" + kSpeakerEnd;
    case ChatForm::Public:
        break;
    }
    return shownName + kSpeakerEnd;
}

bool IsChatOf(const std::string& line, const std::string& shownName)
{
    for (ChatForm form : kChatForms) {
        if (text::StartsWith(line, ChatPrefix(form, shownName)))
            return true;
    }
    return false;
}

bool IsSpokenBefore(const std::string& line, std::size_t triggerAt)
{
    // In "Bob: connected" the separator is found at 3 and " connected" at 4, so a blank shared by
    // both still counts as spoken.
    const std::size_t colon = line.find(kSpeakerEnd);
    return colon != std::string::npos && colon < triggerAt;
}

} // namespace moxtrel
