/*
 * Requires both the given flag and a name that shows something.
 */
#include "responder/Form1Data.h"

#include "responder/ShownText.h"

namespace moxtrel {

bool IsUserNameKnown(const Form1Data& data)
{
    return data.UserNameGiven && !ShowsNothing(data.UserName);
}

} // namespace moxtrel
