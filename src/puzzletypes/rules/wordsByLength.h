// So many dictionary words of each length: as many as there are sample answers of that length.
#pragma once

#include "puzzletypes/rules/dictionary.h"
#include "puzzletypes/rules/judge.h"

namespace roamly::puzzletypes {

class WordsByLength : public Judge {
public:
    WordsByLength(const Dictionary& dictionary, Words samples);

    /// Finds two when the selection is a word both ways and two of its length are still wanted.
    Verdict judge(const std::string& selection) override;
    Words unfoundAnswers() const override { return samples_; }

private:
    bool wants(std::size_t length) const;
    void offer(const std::string& word, Finds& finds);

    const Dictionary& dictionary_;
    /// One for each word that is still wanted.
    Words samples_;
    Words accepted_;
};

} // namespace roamly::puzzletypes
