/*
 * Turns one line of text into a call on the driver, and the outcome into one line of JSON. The
 * first word selects a function from a table; that function takes its arguments from the rest of
 * the line, calls the driver and adds any findings to the answer. Arguments are read in full
 * before the driver is called, so a malformed line leaves the game as it was. A `CommandError`
 * thrown on the way becomes an answer with `ok` false; other exceptions pass through to the
 * caller.
 */
#include "driver/commands.h"

#include "driver/driver.h"
#include "state/gridGeometry.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace roamly::driver {
namespace {

using Json = nlohmann::ordered_json;

class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    template <class T>
    T take(const std::string& what)
    {
        std::string word;
        words_ >> word;
        std::istringstream reader(word);
        T value{};
        // The reader must have used up the word: as a whole number `12` passes, while `12x` and
        // `12.5` leave characters behind. A missing word is empty and fails the first test, as
        // does a number too large for T.
        if (!(reader >> value) || !reader.eof())
            throw CommandError("expected " + what);
        return value;
    }

    Point takePoint()
    {
        constexpr double farthest = 1e6;
        // Braces fix the order of evaluation, so X is read before Y.
        const Point point{take<double>("X and Y"), take<double>("X and Y")};
        if (std::abs(point.x) > farthest || std::abs(point.y) > farthest)
            throw CommandError("the point is out of range");
        // Input counts from the top left, the driver from the centre.
        return point - state::contentCentre;
    }

    /// All that is left of the line, so that a file's name may hold blanks.
    std::string takeRest(const std::string& what)
    {
        std::string rest;
        if (!std::getline(words_ >> std::ws, rest))
            throw CommandError("expected " + what);
        // The rest begins with a non-blank, so there is a last one to find. Cutting after it also
        // drops the carriage return of a line that ended in CR LF.
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }

    void expectEnd()
    {
        if (std::string extra; words_ >> extra)
            throw CommandError("unexpected '" + extra + "'");
    }

private:
    std::istringstream words_;
};

double rounded(double value)
{
    return std::round(value * 1000) / 1000;
}

Json describe(const engine::Sighting& object)
{
    const Point centre = object.box.centre() + state::contentCentre;
    return {{object.kind == engine::Sighting::Kind::image ? "image" : "text", object.name},
            {"x", rounded(centre.x)},
            {"y", rounded(centre.y)},
            {"width", rounded(object.box.width)},
            {"height", rounded(object.box.height)},
            {"alpha", object.alpha}};
}

Json describe(const Event& event)
{
    Json json{{"kind", event.kind}, {"name", event.name}};
    if (event.kind == "analytics")
        json["parameters"] = event.parameters;
    if (event.kind == "mail")
        json["body"] = event.body;
    return json;
}

Json describe(const platform::Alert* alert)
{
    if (!alert)
        return nullptr;
    return {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
}

// The overloads for single entries have to stand above this template, or the call inside could
// miss them.
template <class T>
Json describe(const std::vector<T>& list)
{
    // Starts as an array, so that an empty list prints as [] and not as null.
    Json json = Json::array();
    for (const T& entry : list)
        json.push_back(describe(entry));
    return json;
}

// Sends the phases in the order listed, all at one point, so a tap is a touch that begins and ends
// without moving.
template <TouchPhase... phases>
void touch(Driver& driver, Arguments& arguments, Json& /*answer*/)
{
    const Point position = arguments.takePoint();
    arguments.expectEnd();
    (driver.touch(phases, position), ...);
}

void wait(Driver& driver, Arguments& arguments, Json& /*answer*/)
{
    const Milliseconds time{arguments.take<std::int64_t>("milliseconds")};
    arguments.expectEnd();
    // Zero passes, and the driver's loop then takes no step.
    if (time < 0ms || time > std::chrono::years(100))
        throw CommandError("the time is out of range");
    driver.wait(time);
}

void network(Driver& driver, Arguments& arguments, Json& answer)
{
    arguments.expectEnd();
    // Running out of patience is no error: `ok` stays true and `idle` is false.
    answer["idle"] = driver.awaitNetwork();
}

void open(Driver& driver, Arguments& arguments, Json& /*answer*/)
{
    const auto kind = state::puzzleKindNamed(arguments.take<std::string>("a puzzle type"));
    if (!kind)
        throw CommandError("expected Regular, Bonus, Inflight, Daily or Sponsored");
    const int number = arguments.take<int>("a puzzle number");
    arguments.expectEnd();
    driver.open({*kind, number});
}

void look(Driver& driver, Arguments& arguments, Json& answer)
{
    arguments.expectEnd();
    answer["scene"] = nameOf(driver.game().currentScene());
    answer["alert"] = describe(driver.alert());
    answer["objects"] = describe(driver.look());
}

void press(Driver& driver, Arguments& arguments, Json& /*answer*/)
{
    const int button = arguments.take<int>("a button number");
    arguments.expectEnd();
    // A refused press removes no alert, so looking for one now tells the two causes apart.
    if (!driver.pressAlertButton(button))
        throw CommandError(driver.alert() ? "the alert has no such button" : "there is no alert");
}

void events(Driver& driver, Arguments& arguments, Json& answer)
{
    arguments.expectEnd();
    // Taking the events empties the driver's list, so a later call reports only newer ones.
    answer["events"] = describe(driver.takeEvents());
}

void shot(Driver& driver, Arguments& arguments, Json& /*answer*/)
{
    const std::string path = arguments.takeRest("a file name");
    if (!driver.shot(path))
        throw CommandError("cannot write " + path);
}

struct Command {
    std::string_view name;
    void (*run)(Driver&, Arguments&, Json& answer);
};

constexpr Command commands[] = {
    {"down", touch<TouchPhase::began>},
    {"move", touch<TouchPhase::moved>},
    {"up", touch<TouchPhase::ended>},
    {"tap", touch<TouchPhase::began, TouchPhase::ended>},
    {"wait", wait},
    {"network", network},
    {"open", open},
    {"look", look},
    {"press", press},
    {"events", events},
    {"shot", shot},
};

Json answerTo(Driver& driver, const std::string& line)
{
    Arguments arguments(line);
    const auto name = arguments.take<std::string>("a command");
    const auto* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands))
        throw CommandError("unknown command '" + name + "'");

    Json answer{{"ok", true}};
    command->run(driver, arguments, answer);
    // Asked after the command has run, so the very command that made the game exit says so.
    if (driver.hasExited())
        answer["exited"] = true;
    return answer;
}

} // namespace

std::string runCommand(Driver& driver, const std::string& line)
{
    Json answer;
    try {
        answer = answerTo(driver, line);
    } catch (const CommandError& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Without an indent the dump stays on a single line. Bytes that are not valid UTF-8, say from
    // an unknown command echoed in the error, are replaced, where the default would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace roamly::driver
