#pragma once

#include "bake/art/helpPages/example.h"

#include <span>

namespace roamly::bake::help {

/// How one puzzle type is played, with a worked example.
struct Page {
    int number;
    const char* title;
    const char* rule;
    void (*drawPanel)(Canvas&);
    Board board;
    /// Why the example's answer is right.
    const char* moral;
    const char* tip;
};

std::span<const Page> pages();

} // namespace roamly::bake::help
