/*
 * Lays a phrase out as rows of letter cells under a heading, in a plain or a punctuated form. The
 * constructor picks the form, which sets the heading, the line pitch and whether there is room for
 * stars. Both forms then go through addLines, which turns the cell positions of layOutPhrase into
 * screen positions, and addToken, which makes a token an answer or mere blanks.
 */
#include "puzzletypes/panels/phrasePanel.h"

#include "puzzletypes/panels/phraseLayout.h"
#include "state/text.h"
#include "ui/game.h"

#include <cmath>
#include <fmt/core.h>

namespace roamly::puzzletypes {
namespace {

constexpr double phraseY = -323;
constexpr double tightPitch = 50;
constexpr double loosePitch = 60;
/// Of a punctuated phrase and its heading together.
constexpr double roomAboveStars = 206;

/// Smaller as its lines grow longer.
double punctuatedHeadingSize(std::string_view text)
{
    // Guesses the number of lines from the character count, then takes the first size whose limit
    // fits, so the limits must ascend. A text of 50 characters counts as 2 lines of 25 and gets
    // size 38.
    const double length = static_cast<double>(state::characterCount(text));
    const int lines = length <= 32 ? 1 : length <= 72 ? 2 : length <= 108 ? 3 : 4;
    constexpr struct {
        double longestLine;
        double size;
    } sizes[] = {
        {.longestLine = 22, .size = 46}, {.longestLine = 24, .size = 42},
        {.longestLine = 26, .size = 38}, {.longestLine = 28, .size = 34},
        {.longestLine = 30, .size = 32},
    };
    for (const auto& [longestLine, size] : sizes) {
        if (length / lines <= longestLine)
            return size;
    }
    return 30;
}

double cellStep(int span, bool isPunctuated)
{
    // Punctuated phrases shrink once more: a span of 12 gives 39, 13 to 15 give 32, and 16 or more
    // give 30.
    if (isPunctuated && span > 15)
        return 30;
    return span > 12 ? 32 : 39;
}

} // namespace

PhrasePanel::PhrasePanel(Group& parent, const PanelSetting& setting, Phrase kind)
    : BlanksPanel(parent, setting), isPunctuated_(kind == Phrase::punctuated)
{
    if (isPunctuated_)
        layOutPunctuated();
    else
        layOutPlain();
}

void PhrasePanel::layOutPlain()
{
    addHeading(puzzle().puzzleText, -430, 46);
    addLines(phraseY, puzzle().phrase.size() == 3 ? tightPitch : loosePitch);
    countWithStars(StarStyle::growsWider);
}

void PhrasePanel::layOutPunctuated()
{
    const std::string& text = puzzle().puzzleText;
    Text& heading = addHeading(text, -455, punctuatedHeadingSize(text), 530);
    // Hung by its top edge, the heading grows downwards as it wraps, and its height can be used
    // below to place the phrase.
    heading.anchor = anchors::top;

    const double lines = static_cast<double>(puzzle().phrase.size());
    // Three lines take 150 of the 206, so the stars stay only if the heading is at most 56 high.
    const bool hasStars = lines * tightPitch + heading.height() <= roomAboveStars;
    addLines((hasStars ? -347 : phraseY) + heading.height() / 2,
             lines > 2 ? tightPitch : loosePitch);
    if (hasStars)
        countWithStars(StarStyle::growsWider);
}

void PhrasePanel::addLines(double centreY, double pitch)
{
    const std::vector<Words>& phrase = puzzle().phrase;
    const PhraseLayout layout = layOutPhrase(phrase, isPunctuated_);
    game().print(fmt::format("Phrase span: {}", layout.span));

    const double step = cellStep(layout.span, isPunctuated_);
    // Centres the widest line: a span of 10 at a step of 39 runs from -195 to 195. Shorter lines
    // start from the same left edge.
    const double left = -std::floor(layout.span / 2.0 * step);
    double y = centreY - static_cast<double>(phrase.size() - 1) * pitch / 2;
    for (std::size_t line = 0; line < phrase.size(); ++line, y += pitch) {
        for (std::size_t token = 0; token < phrase[line].size(); ++token) {
            // Blanks are 2 wider than the step, so neighbours overlap slightly.
            addToken(phrase[line][token], {.first = {left + layout.starts[line][token] * step, y},
                                           .step = {step, 0},
                                           .blank = {step + 2, 46}});
        }
    }
}

void PhrasePanel::addToken(const std::string& token, const WordCells& cells)
{
    if (puzzle().isAnswerToken(token))
        addAnswer(token, cells);
    else
        addBlanks(token, cells);
    if (!isPunctuated_)
        return;

    // Marks inside a longer token get tiles too, though only a mark that stands alone affects the
    // spacing.
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (const Punctuation* mark = punctuationOf(token[i]))
            addTile(*this, mark->tileName, cells.tile, cells.at(i));
    }
    if (const Punctuation* mark = punctuationOfToken(token))
        game().print(fmt::format("Punctuation {}: {}", token, nameOf(mark->spacing)));
}

} // namespace roamly::puzzletypes
