// English as the game knows it: the installed SCOWL word lists, less what content/words/ rules out.
#pragma once

#include "bake/puzzles/material.h"

namespace roamly::bake::puzzles {

constexpr int longestDictionaryWord = 8;

/// Every word that the dictionary types accept, in capitals and in alphabetical order.
Words dictionaryWords(const std::string& wordsFolder);

struct Lexicon {
    /// Read in no grid, not even inside an innocent answer.
    Words offensive;
    /// No grid spells these by accident.
    Words unwelcome;
    /// Everyday dictionary words that our writers chose: the dictionary types' sample answers.
    Words samples;
};

Lexicon loadLexicon(const std::string& wordsFolder, const Material& material);

} // namespace roamly::bake::puzzles
