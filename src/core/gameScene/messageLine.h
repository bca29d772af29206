#pragma once

#include "state/puzzleFile.h"
#include "ui/vocabulary.h"

namespace roamly::core {

/// The line above the board that answers each selection.
class MessageLine : public Group {
public:
    MessageLine(Group& parent, Game& game, Point position);

    /// Empties the line, and drops what it had yet to read out.
    void clear();
    /// A notice that simply stays, by default in the size that the line has.
    void say(std::string_view text, std::optional<double> fontSize = std::nullopt);
    /// The reason for a rejection, in a size that suits its length.
    void complain(std::string_view reason);
    /// A found answer, which swells for a moment.
    void cheer(std::string_view text);
    /// One found answer or several, with their sounds.
    void readOut(const state::Words& words, bool isDouble);

    /// How much longer than a single word a find takes to read out.
    static Milliseconds extraReadingTime(std::size_t wordCount);

private:
    void show(std::string_view text, double fontSize);
    void showHeading(std::size_t wordCount);
    void scheduleStep(Milliseconds delay, std::string text, double fontSize, Milliseconds settleAt);
    void playWordSound(const std::string& word);

    Game& game_;
    /// Holds the text, and narrows it when it would run off the screen.
    Group& fitting_;
    Text& text_;
};

} // namespace roamly::core
