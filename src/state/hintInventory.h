// The player's hint balance. It has a file of its own, so rebuilding the game record leaves it be.
#pragma once

#include "platform/files.h"

namespace roamly::state {

class HintInventory {
public:
    /// Reads the stored balance; nothing stored means 0.
    explicit HintInventory(platform::Files& files);

    int get() const { return balance_; }
    void add(int hints);
    /// Never goes below 0.
    void remove(int hints);
    /// Called right after every change.
    void save();
    /// Adds and saves.
    void grant(int hints);

private:
    platform::Files& files_;
    int balance_;
};

} // namespace roamly::state
