/*
 * Shows one text at a time, sized to its length and narrowed to fit the screen. All texts pass
 * through show, which clears what the previous one left behind. Several answers are read out as a
 * heading followed by timed steps; these are tasks of the line itself, so clear and say can cancel
 * them.
 */
#include "core/gameScene/messageLine.h"

#include "ui/game.h"
#include "ui/pop.h"

#include <cmath>
#include <fmt/format.h>

namespace roamly::core {
namespace {

constexpr double answerSize = 60;
constexpr double widestLine = 510;
constexpr std::size_t longestSoundedWord = 8;

constexpr Milliseconds headingTime = 1100ms;
constexpr Milliseconds timePerWord = 950ms;
/// A longer list of words is read out one by one.
constexpr std::size_t longestJoinedReadOut = 21;

std::string headingFor(std::size_t wordCount)
{
    switch (wordCount) {
    case 2:
        return "DOUBLE WORD!!";
    case 3:
        return "TRIPLE WORD!!";
    case 4:
        return "QUADRUPLE WORD!!";
    default:
        return fmt::format("{}x ANSWER!!", wordCount);
    }
}

// Full size up to 11 characters, then 3 less for each further one: 15 characters give 60 - 12 =
// 48.
double sizeOfDouble(std::size_t length)
{
    return std::min(answerSize, answerSize - 3 * (static_cast<double>(length) - 11));
}

// Shrinks in proportion to the length: 14 characters give 59, and 21 give 39.
double sizeOfList(std::size_t length)
{
    return length <= 13 ? answerSize : std::round(825 / static_cast<double>(length));
}

} // namespace

MessageLine::MessageLine(Group& parent, Game& game, Point position)
    : Group(parent, position), game_(game), fitting_(add<Group>()),
      text_(addText(fitting_, "", {}, ui::bold(answerSize, ui::colors::white)))
{
}

void MessageLine::clear()
{
    cancelTasks();
    show("", answerSize);
}

void MessageLine::say(std::string_view text, std::optional<double> fontSize)
{
    cancelTasks();
    // Without a size of its own, the text takes over whatever size the last one left.
    show(text, fontSize.value_or(text_.font.size));
}

void MessageLine::complain(std::string_view reason)
{
    // The limits belong to the larger size: 20 characters still get 44, and 30 still get 35.
    say(reason, reason.size() > 30 ? 32 : reason.size() > 20 ? 35 : 44);
}

void MessageLine::cheer(std::string_view text)
{
    show(text, answerSize);
    ui::pop(text_, {.peakSize = 85, .restSize = answerSize, .room = ui::roomBelowTopBar(game_)});
}

void MessageLine::readOut(const state::Words& words, bool isDouble)
{
    // The list must not be empty. The first word sounds at once, even when a heading is shown in
    // its place.
    playWordSound(words.front());
    if (words.size() == 1) {
        cheer(words.front());
        return;
    }

    showHeading(words.size());
    const std::string joined = fmt::format("{}", fmt::join(words, " & "));
    if (isDouble) {
        scheduleStep(headingTime, joined, sizeOfDouble(joined.size()), 400ms);
    } else if (joined.size() <= longestJoinedReadOut) {
        scheduleStep(headingTime, joined, sizeOfList(joined.size()), 500ms);
    } else {
        // Three words appear at 1100ms, 2050ms and 3000ms, each with its own sound.
        Milliseconds delay = headingTime;
        for (const std::string& word : words) {
            after(delay, [this, word] { playWordSound(word); });
            scheduleStep(delay, word, answerSize, 500ms);
            delay += timePerWord;
        }
    }
}

Milliseconds MessageLine::extraReadingTime(std::size_t wordCount)
{
    if (wordCount <= 2)
        return wordCount == 2 ? 800ms : 0ms;
    // Three words give 800 + 2 * 950 = 2700ms, whether they are joined in one line or read out
    // singly.
    return 800ms + timePerWord * static_cast<int>(wordCount - 1);
}

void MessageLine::show(std::string_view text, double fontSize)
{
    // The heading's fade would otherwise go on and hide the new text; the alpha is reset for the
    // same reason.
    text_.cancelTasks();
    text_.position = {};
    text_.setText(text);
    text_.font.size = fontSize;
    text_.alpha = 1;
    // Measured after text and size are set. A width of 680 gives 510 / 680 = 0.75, while anything
    // up to 510 keeps scale 1, so short texts are never enlarged.
    const double fit = widestLine / std::max(widestLine, text_.bounds().width);
    fitting_.scale = {fit, fit};
}

void MessageLine::showHeading(std::size_t wordCount)
{
    cheer(headingFor(wordCount));
    // The heading is gone by 1000ms, just before the first step at 1100ms.
    text_.animate(400ms).delayed(600ms).fadeTo(0);
}

void MessageLine::scheduleStep(Milliseconds delay, std::string text, double fontSize,
                               Milliseconds settleAt)
{
    // The step runs after the caller has returned, so it owns its text.
    after(delay, [=, this, text = std::move(text)] {
        show(text, fontSize);
        ui::pop(text_, {.peakSize = fontSize + 15,
                        .restSize = fontSize,
                        .settleAt = settleAt,
                        .room = ui::roomBelowTopBar(game_)});
    });
}

void MessageLine::playWordSound(const std::string& word)
{
    // Words of one letter or of more than eight stay silent.
    if (word.size() >= 2 && word.size() <= longestSoundedWord)
        game_.play(ui::uplinks(static_cast<int>(word.size())));
}

} // namespace roamly::core
