/*
 * A name is known once given, unless it shows nothing.
 */
#include "responder/Form1Data.h"

#include "consolebridge/ConsoleText.h"

namespace moxtrel {

bool IsUserNameKnown(const Form1Data& data)
{
    return data.UserNameGiven && !ShowsNothing(data.UserName);
}

} // namespace moxtrel
