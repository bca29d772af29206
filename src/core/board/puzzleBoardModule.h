// The letter board: it turns a drag into a selected word, and knows nothing of answers.
#pragma once

#include "core/board/hilite.h"
#include "state/puzzleFile.h"

namespace roamly::core {

struct SelectionEvent {
    enum class Phase { began, moved, selected };

    Phase phase = Phase::began;
    /// With `selected`: the letters in the order of the drag; empty when no cell was selected.
    std::string finalWord;
    std::optional<Hilite> hilite;
};

/// Where the word under the finger is spelt out, and the screen's messages too.
Point wordDisplayPosition(const state::GridGeometry& geometry);

class PuzzleBoard : public Group {
public:
    using Listener = std::function<void(const SelectionEvent&)>;

    /// The letters go into `tileLayer`, so that the screen can put outlines beneath them.
    PuzzleBoard(Group& parent, Game& game, const state::PuzzleFile& puzzle, Group& tileLayer,
                Listener listener);

private:
    bool follow(const Touch& touch);
    void tryToStart(Point finger);
    void extend(Point finger);
    void finish();
    void show();
    Hilite hilite() const { return {selection_->run(), hue_}; }

    Game& game_;
    const state::Grid& grid_;
    state::GridGeometry geometry_;
    Listener listener_;
    Text* wordDisplay_ = nullptr;

    std::size_t selectionsStarted_ = 0;
    int hue_ = 0;
    bool isTouched_ = false;
    std::optional<Selection> selection_;
    Ref<Image> liveHilite_;
};

} // namespace roamly::core
