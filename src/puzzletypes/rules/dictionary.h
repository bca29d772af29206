// The words of three to eight letters that the dictionary puzzles accept, in capitals. One is kept
// for the whole run, as `game.module<Dictionary>()`.
#pragma once

#include "platform/files.h"

#include <cstdint>
#include <string>
#include <vector>

namespace roamly::ui {
class Game;
}

namespace roamly::puzzletypes {

class Dictionary {
public:
    explicit Dictionary(ui::Game& game);
    /// Reads one table for each length. Unless all of them can be read, it holds no word at all.
    explicit Dictionary(const platform::Files& files);

    bool isEmpty() const { return words_.empty(); }
    bool contains(const std::string& word) const;

private:
    bool addTable(const platform::Files& files, std::size_t length);

    /// Each word's letters as the bytes of a number; in order.
    std::vector<std::uint64_t> words_;
};

} // namespace roamly::puzzletypes
