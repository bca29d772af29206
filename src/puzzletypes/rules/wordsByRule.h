// A number of dictionary words that obey a rule about their length, first letter and last letter.
#pragma once

#include "puzzletypes/rules/dictionary.h"
#include "puzzletypes/rules/judge.h"

namespace roamly::puzzletypes {

struct WordRule {
    std::optional<int> wordLength;
    std::optional<char> startsWith;
    std::optional<char> endsWith;

    static WordRule of(const state::PuzzleFile& puzzle);

    /// What to tell the player about a word that breaks the rule.
    std::optional<std::string> objectionTo(std::string_view word) const;
    /// "Find ten 5-letter words that start with S", for a count from 1 to 100.
    std::string heading(int count) const;
};

class WordsByRule : public Judge {
public:
    /// As many words are wanted as there are samples.
    WordsByRule(const Dictionary& dictionary, Words samples, WordRule rule);

    /// Tries the wildcards of a selection as each letter in turn, all as the same one, so that it
    /// may find many words at once. A rejection without a reason is the empty text.
    Verdict judge(const std::string& selection) override;
    Words unfoundAnswers() const override { return samples_; }

private:
    /// Returns why the candidate cannot count as it stands, if that is worth saying.
    std::optional<std::string> tryBothWays(const std::string& candidate, Finds& finds);
    void offer(const std::string& word, Finds& finds);

    const Dictionary& dictionary_;
    Words samples_;
    WordRule rule_;
    std::size_t wanted_;
    Words accepted_;
};

} // namespace roamly::puzzletypes
