// One dictionary word for each of a set of first letters.
#pragma once

#include "puzzletypes/rules/dictionary.h"
#include "puzzletypes/rules/judge.h"

namespace roamly::puzzletypes {

/// Which first letters are wanted.
enum class Initials { alphabet, ofTheSamples };

/// In the order of their tiles.
std::string wantedInitials(Initials initials, const Words& samples);

class WordPerInitial : public Judge {
public:
    /// The number of samples is the number of words to find.
    WordPerInitial(const Dictionary& dictionary, Words samples, Initials initials);

    /// Finds two when both ends of the selection begin a wanted word.
    Verdict judge(const std::string& selection) override;
    Words unfoundAnswers() const override { return samples_; }

private:
    void offer(const std::string& word, Finds& finds);
    std::optional<std::string> notNeeded(char initial) const;

    const Dictionary& dictionary_;
    Words samples_;
    Initials initials_;
    /// A letter that is done leaves a blank, so that the others keep their places.
    std::string needed_;
};

} // namespace roamly::puzzletypes
