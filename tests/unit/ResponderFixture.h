#pragma once

#include "responder/Form1Data.h"
#include "responder/Responder.h"
#include "FakeClock.h"
#include "RecordingOutbox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace moxtrel::testsupport {

// A responder whose commands are recorded; a delayed answer falls due at the end of the
// line, after a callback that stands for what happens meanwhile.
class ResponderTest : public ::testing::Test {
protected:
    ResponderTest()
    {
        data.UserNameGiven = true; // as after the game's name reply
        for (const RuleRow& row : kRuleTable) {
            data.EnabledOf(row.number) = "true";
            data.TemplateOf(row.number) = row.defaultTemplate;
        }
    }

    using Handler = void (Responder::*)(const std::string&);

    std::vector<std::string> Run(Handler handler, const std::string& line)
    {
        outbox.answers.clear();
        (responder.*handler)(line);
        outbox.FallDue([this](double seconds) {
            pauses.push_back(seconds);
            duringPause();
        });
        return outbox.answers;
    }

    Form1Data data;
    FakeClock clock;
    RecordingOutbox outbox;
    std::vector<double> pauses;
    std::function<void()> duringPause = [] {};
    Responder responder{data, clock, outbox};
};

} // namespace moxtrel::testsupport
