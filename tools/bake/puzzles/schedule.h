// Which puzzle type comes next: each is introduced at its own point, then returns at its own pace.
#pragma once

#include "bake/puzzles/recipes/recipes.h"

namespace roamly::bake::puzzles {

Recipe recipeFor(Type type);

class Schedule {
public:
    /// A schedule that introduces the types one by one, for the start of the journey.
    static Schedule forNewPlayer();

    /// A schedule with every type in play from the start.
    static Schedule forRegularPlayer(platform::Random& random);

    /// The types that may come now, the most overdue first; never the type just played.
    std::vector<Type> candidates() const;

    /// The type made this puzzle.
    void played(Type type, platform::Random& random);

    /// The type has no fresh material now, and waits a turn.
    void postpone(Type type, platform::Random& random);

private:
    struct Turn {
        Type type;
        /// The puzzle number at which the type is wanted next.
        int due;
        bool isIntroduced;
    };

    std::vector<Turn> turns_;
    std::optional<Type> previous_;
    int number_ = 1;
};

} // namespace roamly::bake::puzzles
