/*
 * Provides device parts for a run without a window: a clock moved by hand, and a console, sound,
 * analytics and system services that note what the game asks of them. The notes are appended as
 * events in the order they happen. Alerts are kept apart from these, in a queue that holds them
 * until a button is pressed or the services are reset.
 */
#include "driver/headlessDevice.h"

#include "platform/desktop/stderrConsole.h"
#include "platform/desktop/systemClock.h"

#include <utility>

namespace roamly::driver {

platform::EpochSeconds ManualClock::now() const
{
    // Rounds down, so 1999 ms is still second 1.
    return std::chrono::floor<std::chrono::seconds>(sinceEpoch_).count();
}

platform::LocalTime ManualClock::localTime() const
{
    return platform::desktop::toLocalTime(now());
}

void NotingConsole::print(std::string_view line)
{
    if (!isQuiet_)
        platform::desktop::StderrConsole().print(line);
    if (listener_)
        listener_->print(line);
}

void NotingConsole::reportMissing(const std::string& resource)
{
    Console::reportMissing(resource);
    events_.push_back({"missingResource", resource});
}

bool NotingAudio::play(const std::string& resource, const platform::PlayOptions& /*options*/)
{
    if (!files_.exists(resource))
        return false;
    // A muted sound counts as played but leaves no event.
    if (masterVolume_ > 0)
        events_.push_back({"sound", resource});
    return true;
}

void NotingAnalytics::logEvent(const std::string& name, const platform::EventParameters& parameters)
{
    events_.push_back({"analytics", name, {parameters.begin(), parameters.end()}});
}

const platform::Alert* NotingServices::alert() const
{
    return alerts_.empty() ? nullptr : &alerts_.front().alert;
}

bool NotingServices::pressAlertButton(int button)
{
    // Buttons count from 1: of two, 1 and 2 pass, while 0 and 3 are refused.
    if (!alert() || button < 1 || std::cmp_greater(button, alert()->buttons.size()))
        return false;
    // Taken out of the queue before the call, so that the callback may show or reset alerts
    // without destroying the function that is running.
    const auto onPressed = std::move(alerts_.front().onPressed);
    alerts_.pop_front();
    if (onPressed)
        onPressed(button);
    return true;
}

void NotingServices::reset()
{
    alerts_.clear();
    wantsToExit_ = false;
}

void NotingServices::showAlert(const platform::Alert& alert, std::function<void(int)> onPressed)
{
    alerts_.push_back({alert, std::move(onPressed)});
}

bool NotingServices::showMail(const platform::Mail& mail)
{
    return note({.kind = "mail", .name = mail.subject, .body = mail.body});
}

bool NotingServices::openUrl(const std::string& url)
{
    return note({"url", url});
}

bool NotingServices::showStorePage(const platform::StorePage& page)
{
    // Without a store nothing is noted and the caller gets false.
    return hasStore_ && note({"storePage", page.appId.empty() ? page.webAddress : page.appId});
}

bool NotingServices::share(const platform::FilePath& image, const std::string& /*message*/)
{
    return note({"share", image.name});
}

platform::SystemInfo NotingServices::systemInfo() const
{
    return {.platform = "driver",
            .platformVersion = platformVersion_,
            .model = "headless",
            .environment = "device",
            .country = country_};
}

bool NotingServices::note(Event event)
{
    events_.push_back(std::move(event));
    // Always true, so mail, links and shares report success to the game.
    return true;
}

} // namespace roamly::driver
