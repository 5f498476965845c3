/*
 * Compares where the line's first ": " begins with where the trigger begins.
 */
#include "responder/ChatForm.h"

namespace moxtrel {

bool IsSpokenBefore(const std::string& line, std::size_t triggerAt)
{
    const std::size_t colon = line.find(": ");
    return colon != std::string::npos && colon < triggerAt;
}

} // namespace moxtrel
