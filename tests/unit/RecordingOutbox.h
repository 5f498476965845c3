#pragma once

#include "responder/Outbox.h"

#include <functional>
#include <string>
#include <vector>

namespace moxtrel::testsupport {

// An outbox that keeps what the responder put in it, in order; a delayed answer waits
// until the test lets it fall due.
class RecordingOutbox final : public Outbox {
public:
    struct Late {
        double seconds;
        LateCommand command;
    };

    void Answer(const std::string& command) override { answers.push_back(command); }
    void AnswerAfter(double seconds, LateCommand command) override { late.push_back({seconds, std::move(command)}); }
    void AskName() override { answers.push_back("name"); }
    bool TakesAnswers() const override { return takesAnswers; }

    // Lets every delayed answer fall due, running `meanwhile` first as the wait would.
    void FallDue(const std::function<void(double seconds)>& meanwhile = [](double) {})
    {
        std::vector<Late> due;
        due.swap(late);
        for (Late& entry : due) {
            meanwhile(entry.seconds);
            if (std::optional<std::string> command = entry.command())
                answers.push_back(*command);
        }
    }

    bool takesAnswers = true;
    std::vector<std::string> answers;
    std::vector<Late> late;
};

} // namespace moxtrel::testsupport
