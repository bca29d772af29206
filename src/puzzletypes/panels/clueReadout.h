// A solved clue, shown large for a moment in the place of the list that it has left. Any touch cuts
// it short and carries on to whatever lies beneath.
#pragma once

#include "ui/vocabulary.h"

namespace roamly::puzzletypes {

/// How long it takes to read a clue as it is stored, marker included.
Milliseconds readingDelay(std::string_view clue);
/// The same for the few words of a clue block.
Milliseconds briefReadingDelay(std::string_view clue);

struct Reading {
    std::string text;
    double y = 0;
    double fontSize = 0;
    double width = 0;
    /// Until it starts to fade.
    Milliseconds time{0};
};

/// Removes itself when it is over.
class ClueReadout : public Group {
public:
    static constexpr Milliseconds fadeTime = 200ms;

    /// Hides `list` until it is over.
    ClueReadout(Group& parent, Object& list, const Reading& reading);

    void changeTextAfter(Milliseconds delay, std::string text);

private:
    void cutShort();

    Ref<Object> list_;
    Task listFadeIn_;
    Text& text_;
};

} // namespace roamly::puzzletypes
