#pragma once

#include "mainwindow/ChatScanners.h"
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
        player.FollowReply("\"name\" is:\"Padawan\" default:\"Padawan\""); // the game told the name
        for (const RuleRow& row : kRuleTable) {
            data.SwitchOf(row.number) = "true";
            data.TemplateOf(row.number) = row.defaultTemplate;
        }
    }

    // The line as the scanner of that number, from 1, reports it.
    std::vector<std::string> Run(int scanner, const std::string& line)
    {
        outbox.answers.clear();
        responder.Run(kChatScanners[scanner - 1], line);
        outbox.FallDue([this](double seconds) {
            pauses.push_back(seconds);
            duringPause();
        });
        return outbox.answers;
    }

    Form1Data data;
    FakeClock clock;
    RecordingOutbox outbox;
    PlayerName player{clock, outbox};
    std::vector<double> pauses;
    std::function<void()> duringPause = [] {};
    Responder responder{data, player, clock, outbox};
};

} // namespace moxtrel::testsupport
