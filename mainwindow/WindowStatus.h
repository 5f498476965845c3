#pragma once

#include <string>

namespace moxtrel {

// What the title strip and the notification-area tip say beyond their own texts: that
// answers are paused, and that no game console is found.
struct WindowStatus {
    bool answersPaused = false;
    bool gameMissing = false;
};

constexpr char kPausedSuffix[] = " (paused)";
constexpr char kGameNotFoundSuffix[] = " (game not found)";
// The title strip's word for it: its box has no room for the product's name and the
// longer one.
constexpr char kNoGameSuffix[] = " (no game)";

// The title strip's text. With something to add, the product's name stands alone before
// it: the title's own tail gives way, so that the name and the status both show.
std::string TitleStripText(const WindowStatus& status);
// The notification-area tip: its own text and whatever there is to add.
std::string TrayTipText(const WindowStatus& status);

} // namespace moxtrel
