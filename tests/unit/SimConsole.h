#pragma once

#include "consolebridge/ConsoleWindowClass.h"
#include "platform/sim/SimDesktop.h"

#include <string>
#include <vector>

namespace moxtrel::testsupport {

// A game console on the simulated desktop with the game's children in the game's order.
// Enter in the input line records the line as typed, empties it and echoes it to the
// pane with "]" in front, before the message returns, as the game does.
class SimConsole {
public:
    explicit SimConsole(SimDesktop& desktop)
        : desktop_(desktop)
    {
        Open();
    }

    void Open()
    {
        window = desktop_.CreateTopLevel(JAConsole::kConsoleClass, "Jedi Knight Academy MP Console");
        input = desktop_.CreateChild(window, SimDesktop::Kind::Edit, "");
        copy = desktop_.CreateChild(window, SimDesktop::Kind::Button, "Copy");
        clear = desktop_.CreateChild(window, SimDesktop::Kind::Button, "Clear");
        quit = desktop_.CreateChild(window, SimDesktop::Kind::Button, "Quit");
        pane = desktop_.CreateChild(window, SimDesktop::Kind::MultiLineEdit, "");
        desktop_.OnChar(input, [this](WindowHandle box, unsigned code) {
            if (code != 13)
                return;
            const std::string line = desktop_.TextOf(box);
            typed.push_back(line);
            desktop_.SetText(box, "");
            if (echo)
                Print("]" + line + "\r\n");
        });
    }

    void Close() { desktop_.Destroy(window); }

    void Print(const std::string& text) { desktop_.AppendText(pane, text); }
    void PrintLine(const std::string& line) { Print(line + "\r\n"); }

    WindowHandle window = 0, input = 0, copy = 0, clear = 0, quit = 0, pane = 0;
    std::vector<std::string> typed; // every line Enter was pressed on, as it stood
    bool echo = true;

private:
    SimDesktop& desktop_;
};

} // namespace moxtrel::testsupport
