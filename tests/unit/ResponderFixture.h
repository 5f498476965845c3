#pragma once

#include "responder/Form1Data.h"
#include "responder/Responder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace moxtrel::testing {

// A responder whose commands are recorded and whose pause runs a callback.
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
        sent.clear();
        (responder.*handler)(line);
        return sent;
    }

    Form1Data data;
    std::vector<std::string> sent;
    std::vector<int> pauses;
    std::function<void()> duringPause = [] {};
    Responder responder{data, [this](const std::string& command) { sent.push_back(command); },
        [this](int seconds) {
            pauses.push_back(seconds);
            duringPause();
        }};
};

} // namespace moxtrel::testing
