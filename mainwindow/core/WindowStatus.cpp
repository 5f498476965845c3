#include "mainwindow/core/WindowStatus.h"

#include "mainwindow/core/Form1Layout.h"

namespace moxtrel {

namespace {

// The title's first word: the product's name.
constexpr char kProductName[] = "Moxtrel";

std::string Suffix(const WindowStatus& status)
{
    return std::string(status.answersPaused ? kPausedSuffix : "") + (status.gameMissing ? kGameNotFoundSuffix : "");
}

} // namespace

std::string TitleStripText(const WindowStatus& status)
{
    const std::string suffix = Suffix(status);
    if (suffix.empty())
        return kTitleStripRow.text;
    return kProductName + suffix;
}

std::string TrayTipText(const WindowStatus& status)
{
    return kTrayTip + Suffix(status);
}

} // namespace moxtrel
