// The twenty-one puzzle types. Each is a rule and a panel.
#include "puzzletypes/puzzleLogic.h"

#include "puzzletypes/panels/bridgePanel.h"
#include "puzzletypes/panels/categoryPanel.h"
#include "puzzletypes/panels/clueBlockPanel.h"
#include "puzzletypes/panels/clueColumnsPanel.h"
#include "puzzletypes/panels/clueListPanel.h"
#include "puzzletypes/panels/headingPanels.h"
#include "puzzletypes/panels/initialsPanel.h"
#include "puzzletypes/panels/lengthsPanel.h"
#include "puzzletypes/panels/photoPanel.h"
#include "puzzletypes/panels/phrasePanel.h"
#include "puzzletypes/panels/updateNoticePanel.h"
#include "puzzletypes/panels/wordListPanel.h"
#include "puzzletypes/rules/listedAnswers.h"
#include "puzzletypes/rules/wordsByLength.h"

#include <algorithm>
#include <array>

namespace roamly::puzzletypes {
namespace {

// Decides which judge newJudge builds. Both rules of listed answers get a ListedAnswers and differ
// only in how it treats a repeat. usesDictionary takes every value other than those two for a
// dictionary rule, so a further rule without a dictionary has to be excluded there as well.
enum class Rule {
    /// The listed answers, which the panel points to one by one.
    listed,
    /// The listed answers, of which the panel shows no trace, so that a repeat needs a message.
    hidden,
    // The rest take any dictionary word, and list their answers only as samples for the hints.
    alphabet,
    initials,
    lengths,
    wordRule,
};

struct PuzzleType {
    Rule rule;
    Panel& (*addPanel)(const PanelSetting& setting);
};

// Turns a panel class, with a variant if it has one, into a plain function that fits addPanel. A
// function pointer carries no state, so the variant has to be a template argument.
template <class Kind, auto... variant>
Panel& panel(const PanelSetting& setting)
{
    return setting.layers.puzzleLogicGroup.add<Kind>(setting, variant...);
}

// Indexed by logicNumber - 1, so the order of the rows is what ties a puzzle to its type. A row
// too many does not compile, but a row too few does: the last entry would then be Rule::listed
// with a null addPanel.
constexpr std::array<PuzzleType, state::puzzleTypeCount> puzzleTypes{{
    {Rule::hidden, panel<ThemePanel>},                              //  1
    {Rule::alphabet, panel<InitialsPanel, Initials::alphabet>},     //  2
    {Rule::listed, panel<WordBlanksPanel>},                         //  3
    {Rule::listed, panel<ClueColumnsPanel>},                        //  4
    {Rule::listed, panel<PhrasePanel, Phrase::plain>},              //  5
    {Rule::lengths, panel<LengthsPanel>},                           //  6
    {Rule::listed, panel<ClueListPanel, ClueList::plain>},          //  7
    {Rule::listed, panel<WordListPanel>},                           //  8
    {Rule::initials, panel<InitialsPanel, Initials::ofTheSamples>}, //  9
    {Rule::listed, panel<BridgePanel>},                             // 10
    {Rule::listed, panel<ClueBlockPanel>},                          // 11
    {Rule::listed, panel<CrosswordPanel>},                          // 12
    {Rule::hidden, panel<PhotoPanel>},                              // 13
    {Rule::listed, panel<ClueListPanel, ClueList::aboutCountry>},   // 14
    {Rule::wordRule, panel<WordRulePanel>},                         // 15
    {Rule::listed, panel<PhrasePanel, Phrase::punctuated>},         // 16
    {Rule::hidden, panel<CategoryPanel, Titles::oneLine>},          // 17
    {Rule::listed, panel<ClueListPanel, ClueList::aboutSubject>},   // 18
    {Rule::hidden, panel<CategoryPanel, Titles::wrapping>},         // 19
    {Rule::listed, panel<ClueListPanel, ClueList::withDoubles>},    // 20
    {Rule::listed, panel<UpdateNoticePanel>},                       // 21
}};

const PuzzleType& typeOf(const state::PuzzleFile& puzzle)
{
    // Number 1 reads row 0. A number outside the table, 0 included, makes at throw
    // std::out_of_range instead of reading past the end.
    return puzzleTypes.at(puzzle.logicNumber - 1);
}

bool usesDictionary(Rule rule)
{
    return rule != Rule::listed && rule != Rule::hidden;
}

// Makes a judge that has found nothing yet, so canFinish can use one up on a trial without
// touching a game in progress.
std::unique_ptr<Judge> newJudge(Game& game, const state::PuzzleFile& puzzle)
{
    const Rule rule = typeOf(puzzle).rule;
    const Words answers = puzzle.answers();
    if (!usesDictionary(rule)) {
        return std::make_unique<ListedAnswers>(answers, rule == Rule::hidden ? Repeats::toldOff
                                                                             : Repeats::silentMiss);
    }
    // Reached only by the dictionary rules; a puzzle of listed answers never asks for the module.
    const auto& dictionary = game.module<Dictionary>();
    if (rule == Rule::lengths)
        return std::make_unique<WordsByLength>(dictionary, answers);
    if (rule == Rule::wordRule)
        return std::make_unique<WordsByRule>(dictionary, answers, WordRule::of(puzzle));
    return std::make_unique<WordPerInitial>(
        dictionary, answers, rule == Rule::alphabet ? Initials::alphabet : Initials::ofTheSamples);
}

class RuleAndPanel : public PuzzleLogic {
public:
    // Members are initialised in the order of their declaration, so type_ has to stay ahead of
    // panel_, which is made through it. The setting is a temporary of newPuzzleLogic: no reference
    // to the setting itself may outlive this constructor.
    explicit RuleAndPanel(const PanelSetting& setting)
        : type_(typeOf(setting.puzzle)), judge_(newJudge(setting.game, setting.puzzle)),
          panel_(type_.addPanel(setting)),
          answerCount_(static_cast<int>(setting.puzzle.answers().size()))
    {
    }

    Judgement checkWord(const std::string& word, int foundCount, bool restoring) override
    {
        // Judging changes the judge, which strikes off what it finds. One call therefore has to
        // serve both the panel and the result.
        const Verdict verdict = judge_->judge(word);
        if (verdict.finds.empty())
            return {.rejection = verdict.rejection};
        panel_.show(verdict.finds, foundCount, restoring);

        // The word rule's finds are announced one by one, even when there are two.
        Judgement judgement{.doubleAnswer =
                                verdict.finds.size() == 2 && type_.rule != Rule::wordRule};
        // Passes on the spelling of the answer, not of the drag: if RATS is dragged for the listed
        // answer STAR, found holds STAR.
        std::ranges::transform(verdict.finds, std::back_inserter(judgement.found), &Find::word);
        return judgement;
    }

    // Counted once at the start, unlike unfoundAnswers, which shrinks as the judge accepts words.
    int answerCount() const override { return answerCount_; }
    Words unfoundAnswers() const override { return judge_->unfoundAnswers(); }

private:
    const PuzzleType& type_;
    std::unique_ptr<Judge> judge_;
    Panel& panel_;
    int answerCount_;
};

} // namespace

bool canPlay(Game& game, const state::PuzzleFile& puzzle)
{
    // The rule is tested first, so that a type without a dictionary can be played even when the
    // word tables could not be read.
    return !usesDictionary(typeOf(puzzle).rule) || !game.module<Dictionary>().isEmpty();
}

bool canFinish(Game& game, const state::PuzzleFile& puzzle)
{
    return isSolvedByItsAnswers(*newJudge(game, puzzle), puzzle);
}

std::unique_ptr<PuzzleLogic> newPuzzleLogic(Game& game, const state::PuzzleFile& puzzle,
                                            PuzzleId id, const PanelLayers& layers)
{
    return std::make_unique<RuleAndPanel>(PanelSetting{game, puzzle, id, layers});
}

} // namespace roamly::puzzletypes
