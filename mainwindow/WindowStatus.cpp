#include "mainwindow/WindowStatus.h"

#include "mainwindow/Form1Layout.h"

namespace moxtrel {

namespace {

// The title's first word: the product's name.
constexpr char kProductName[] = "Moxtrel";

// The news first, should the strip have room for one only: the player chose the pause.
std::string Suffix(const WindowStatus& status, const char* gameMissing)
{
    return std::string(status.gameMissing ? gameMissing : "") + (status.answersPaused ? kPausedSuffix : "");
}

} // namespace

std::string TitleStripText(const WindowStatus& status)
{
    const std::string suffix = Suffix(status, kNoGameSuffix);
    if (suffix.empty())
        return kTitleStripRow.text;
    return kProductName + suffix;
}

std::string TrayTipText(const WindowStatus& status)
{
    return kTrayTip + Suffix(status, kGameNotFoundSuffix);
}

} // namespace moxtrel
