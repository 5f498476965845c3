/*
 * Plays timed sequences of arrival lines and map loads into a fresh ArrivalLog for each case and
 * checks, after every step, whether that step was greeted. The steps carry their own times, so no
 * clock is needed.
 */
#include "responder/ArrivalLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace moxtrel {
namespace {

enum class Line { Connected, Entered, MapLoad };

// The time is in seconds, as the responder passes it; greeted is the answer expected of this step.
struct ArrivalStep {
    double at;
    Line line;
    const char* name;
    bool greeted;
};

struct ArrivalCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::vector<ArrivalStep> steps;
};

void PrintTo(const ArrivalCase& arrivalCase, std::ostream* out)
{
    *out << arrivalCase.name;
}

class ArrivalCases : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(ArrivalCases, GreetsEachArrivalOnce)
{
    ArrivalLog log;
    for (const ArrivalStep& step : GetParam().steps) {
        // A map load returns no answer, so its step must expect false.
        bool greeted = false;
        switch (step.line) {
        case Line::Connected:
            greeted = log.GreetConnected(step.name, step.at);
            break;
        case Line::Entered:
            greeted = log.GreetEntered(step.name, step.at);
            break;
        case Line::MapLoad:
            log.MapLoadStarted(step.at);
            break;
        }
        EXPECT_EQ(greeted, step.greeted) << step.name << " at " << step.at;
    }
}

// Bob at 206 shows the quiet after the map load at 200, since he was not greeted before; Cid at
// 240 is past it. In the ten-minute case the refused lines at 300 and 599 do not restart the wait:
// 601 is counted from the greeting at 0.
INSTANTIATE_TEST_SUITE_P(Arrivals, ArrivalCases,
    ::testing::Values(ArrivalCase{"ConnectedThenEnteredIsOneArrival",
                          {{0, Line::Connected, "Ann", true}, {4, Line::Entered, "Ann", false}}},
        ArrivalCase{"EnteredAloneIsAnArrival", {{0, Line::Entered, "Bob", true}}},
        ArrivalCase{"EnteredLongAfterConnectedIsAJoinFromTheSpectators",
            {{0, Line::Connected, "Ann", true}, {700, Line::Entered, "Ann", true}}},
        ArrivalCase{"TheMapChangesAnnouncementsGreetNobody",
            {{0, Line::Connected, "Ann", true}, {200, Line::MapLoad, "", false}, {205, Line::Entered, "Ann", false},
                {206, Line::Entered, "Bob", false}, {240, Line::Entered, "Cid", true}}},
        ArrivalCase{"TheSameNameIsNotGreetedAgainForTenMinutes",
            {{0, Line::Entered, "Bob", true}, {300, Line::Connected, "Bob", false}, {599, Line::Entered, "Bob", false},
                {601, Line::Connected, "Bob", true}}},
        ArrivalCase{"NamesAreTheirOwn", {{0, Line::Connected, "Ann", true}, {1, Line::Connected, "ann", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace moxtrel
