#pragma once

#include <string>

namespace moxtrel {

// What keeping the player's name asks of the window: the name box.
//
// Setting the box's text raises its change (the controller's UserNameChange) before
// SetNameBoxText returns, as the player's typing does.
class NameBoxView {
public:
    virtual ~NameBoxView() = default;

    // The box's text in the system's ANSI code page, '?' for each character that code
    // page has no byte for; NameBoxFitsCodePage says whether there is any.
    virtual std::string NameBoxText() = 0;
    virtual bool NameBoxFitsCodePage() = 0;
    virtual void SetNameBoxText(const std::string& text) = 0;
    // Puts the kept name back into the box, which was given a character it may not take,
    // and says why in a tip at the box, as a refused edit of any box does.
    virtual void RefuseNameBoxEdit(const std::string& kept, const std::string& text, const std::string& title) = 0;
};

} // namespace moxtrel
