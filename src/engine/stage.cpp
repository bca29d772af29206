#include "engine/stage.h"

#include "engine/widgets/scrollView.h"
#include "platform/canvas.h"

#include <cmath>

namespace roamly::engine {
namespace {

constexpr Milliseconds downloadPollPeriod{15};
constexpr double exportPixelsPerUnit = 2;
/// How long the game may go on, unseen, to finish what it does as it is put away.
constexpr Milliseconds longestFinish{5000};
constexpr int finishingRounds = 8;
/// A smaller opaque box is not worth looking for what it hides.
constexpr double screenShareHidden = 1.0 / 8;

Rect pixelBox(platform::PixelSize size)
{
    return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
}

} // namespace

Stage::Stage(const platform::Platform& platform, Size contentSize, std::uint64_t seed)
    : platform_(platform), contentSize_(contentSize), effectsRandom_(seed), images_(platform),
      root_(*this), director_(root_.add<Group>()), overlay_(root_.add<Group>()), touches_(root_)
{
}

double Stage::contentScale() const
{
    const Rect screen = pixelBox(platform_.canvas.size());
    return std::max(screen.width / contentSize_.width, screen.height / contentSize_.height);
}

Rect Stage::visibleArea() const
{
    return Rect::around({}, pixelBox(platform_.canvas.size()).size() * (1 / contentScale()));
}

Transform Stage::toPixels() const
{
    return Transform::translation(pixelBox(platform_.canvas.size()).centre()) *
           Transform::scaling(contentScale(), contentScale());
}

void Stage::download(Object& owner, const std::string& url, const FilePath& target,
                     std::function<void(const DownloadResult&)> onFinished)
{
    downloads_[platform_.downloads.start(url, target)] = owner.guard(std::move(onFinished));
}

void Stage::onSystemEvent(Object& owner, std::function<void(SystemEvent)> listener)
{
    std::erase_if(systemListeners_, [](const SystemListener& entry) { return !entry.owner.get(); });
    systemListeners_.push_back({owner, owner.guard(std::move(listener))});
}

bool Stage::renderToPng(Object& object, const FilePath& file)
{
    const Rect box = object.bounds();
    const platform::PixelSize size{static_cast<int>(std::ceil(box.width * exportPixelsPerUnit)),
                                   static_cast<int>(std::ceil(box.height * exportPixelsPerUnit))};
    const Transform toSheet = Transform::scaling(exportPixelsPerUnit, exportPixelsPerUnit) *
                              Transform::translation({-box.left, -box.top});
    return platform_.canvas.renderToPng(file, size, [&] {
        object.draw({platform_.canvas, toSheet, pixelBox(size)});
    });
}

void Stage::settle()
{
    if (director_.hasRequest()) {
        touches_.abandonTouch();
        director_.changeScene();
    }
    // One at a time, since a destructor may remove more.
    while (!discarded_.empty()) {
        const auto object = std::move(discarded_.back());
        discarded_.pop_back();
    }
}

void Stage::touch(TouchPhase phase, Point pixel)
{
    settle();
    touches_.route(phase, toPixels().inverse()(pixel));
    settle();
    requestDrawing();
}

void Stage::wheel(Point pixel, double notches)
{
    // Only the list that a touch would reach scrolls, not one behind a panel.
    const auto listeners = touches_.listenersAt(toPixels().inverse()(pixel));
    for (Object* listener : listeners) {
        if (ScrollView* list = ScrollView::around(*listener))
            list->turnWheel(notches);
        if (!listener->passesTouchesOn)
            break;
    }
    settle();
}

void Stage::systemEvent(SystemEvent event)
{
    const std::uint64_t firstNewWork = scheduler_.nextSerial();
    if (event != SystemEvent::resume)
        touches_.route(TouchPhase::cancelled, {});
    for (const SystemListener& entry : std::vector(systemListeners_))
        entry.listener(event);
    settle();
    // Time stands still while the game is away, so what it does on the way out has to be over by
    // then, as a phone lets an application finish before it stops it.
    if (event == SystemEvent::suspend)
        finishWorkFrom(firstNewWork);
    requestDrawing();
}

void Stage::advance(Milliseconds elapsed)
{
    settle();
    if (scheduler_.advance(elapsed, [this] { settle(); }))
        requestDrawing();
    if (touches_.releaseLongPress()) {
        settle();
        requestDrawing();
    }
    deliverDownloads();
}

void Stage::finishWorkFrom(std::uint64_t serial)
{
    // Each round lets time run to the end of the work that the round before added; a chain that
    // goes on without end is cut short.
    Milliseconds left = longestFinish;
    for (int round = 0; round < finishingRounds && left > Milliseconds{0}; ++round) {
        const auto end = scheduler_.endOfWorkFrom(serial);
        if (!end)
            return;
        const Milliseconds step = std::min(std::max(*end - now(), Milliseconds{0}), left);
        serial = scheduler_.nextSerial();
        scheduler_.advance(step, [this] { settle(); });
        left -= step;
    }
}

void Stage::draw()
{
    platform::Canvas& canvas = platform_.canvas;
    occlusion_.begin(opaqueBoxesInPixels());
    root_.drawWithin({canvas, toPixels(), pixelBox(canvas.size())});
    occlusion_.end();
    canvas.setClip(std::nullopt);
    needsDrawing_ = false;
}

std::vector<OpaqueBox> Stage::opaqueBoxesInPixels() const
{
    const Rect screen = visibleArea();
    std::vector<OpaqueBox> boxes =
        opaqueBoxes(root_, screen.width * screen.height * screenShareHidden);
    const Transform toPixelsNow = toPixels();
    for (OpaqueBox& box : boxes)
        box.box = toPixelsNow.boundsOf(box.box);
    return boxes;
}

std::optional<Milliseconds> Stage::idleTime() const
{
    if (director_.hasRequest())
        return Milliseconds{0};
    auto untilWork = scheduler_.idleTime();
    if (const auto untilPress = touches_.timeToLongPress())
        untilWork = std::min(untilWork.value_or(*untilPress), *untilPress);
    if (downloads_.empty())
        return untilWork;
    return std::min(untilWork.value_or(downloadPollPeriod), downloadPollPeriod);
}

void Stage::discard(std::unique_ptr<Object> object)
{
    discarded_.push_back(std::move(object));
    requestDrawing();
}

void Stage::deliverDownloads()
{
    if (downloads_.empty())
        return;
    for (const auto& [id, result] : platform_.downloads.poll()) {
        if (const auto entry = downloads_.extract(id))
            entry.mapped()(result);
        settle();
    }
}

} // namespace roamly::engine
