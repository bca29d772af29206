/*
 * Hides a list, shows a text in its place and brings the list back, by timers that are all set in
 * the constructor. A touch takes the shorter way through cutShort, which shows the list at once.
 * Either way the read-out removes itself.
 */
#include "puzzletypes/panels/clueReadout.h"

#include "ui/effects.h"
#include "ui/style.h"

namespace roamly::puzzletypes {
namespace {

int glancesAt(std::string_view clue)
{
    constexpr int bytesAtAGlance = 30;
    // Up to 29 bytes make one glance, 30 make two and 65 make three, which gives 5000 ms in
    // readingDelay and 3900 ms in briefReadingDelay.
    return static_cast<int>(clue.size()) / bytesAtAGlance + 1;
}

} // namespace

Milliseconds readingDelay(std::string_view clue)
{
    return glancesAt(clue) * 1500ms + 500ms;
}

Milliseconds briefReadingDelay(std::string_view clue)
{
    return glancesAt(clue) * 1300ms;
}

ClueReadout::ClueReadout(Group& parent, Object& list, const Reading& reading)
    : Group(parent), list_(list),
      text_(addText(*this, reading.text, {0, reading.y},
                    ui::bold(reading.fontSize, ui::colors::black, reading.width)))
{
    list.alpha = 0;
    ui::fadeIn(text_, fadeTime);
    text_.animate(fadeTime).delayed(reading.time).fadeTo(0);
    // With a time of 2300 ms the text fades until 2500, the list returns by 2700, and the read-out
    // goes then. The task is kept so that cutShort can stop it.
    listFadeIn_ = list.animate(fadeTime).delayed(reading.time + fadeTime).fadeTo(1);
    after(reading.time + 2 * fadeTime, [this] { remove(); });

    Box& catcher = addHitArea(*this, ui::contentSize);
    catcher.passesTouchesOn = true;
    catcher.onTouch([this](const Touch& touch) {
        if (touch.phase == TouchPhase::began)
            cutShort();
        return false;
    });
}

void ClueReadout::changeTextAfter(Milliseconds delay, std::string text)
{
    after(delay, [this, text = std::move(text)] { text_.setText(text); });
}

void ClueReadout::cutShort()
{
    // Without this the delayed fade could still run on the list. The list may also have been
    // removed by now, hence the test.
    listFadeIn_.cancel();
    if (Object* list = list_.get())
        list->alpha = 1;
    remove();
}

} // namespace roamly::puzzletypes
