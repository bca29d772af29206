// roamly-validate: checks the puzzle files among the resources beside this program, and exits with
// 1 when it finds a mistake.
#include "platform/desktop/diskFiles.h"
#include "platform/desktop/offscreenCanvas.h"
#include "validate/puzzleValidator.h"
#include "validate/wordList.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>

namespace {

using namespace roamly;

// The defaults stand for the options that the command line leaves out; `count` and `prefix` are
// required there.
struct Options {
    int count = 0;
    std::string prefix;
    validate::Selection selection;
    std::string resources = platform::desktop::findDirectories(std::nullopt).resources;
    std::string words = ROAMLY_WORDS_DIR;
};

class StdoutConsole final : public platform::Console {
public:
    void print(std::string_view line) override { std::cout << line << '\n'; }
};

int countFindings(const Options& options)
{
    StdoutConsole console;
    // Nothing is written, so the writable directories need only be ones that exist.
    platform::desktop::DiskFiles files({options.resources, ".", "."}, console);
    // The canvas serves only to try whether images decode, so a single pixel is enough.
    platform::desktop::OffscreenCanvas canvas(files, {1, 1});

    // Remembers failures as well as successes, so each image name is decoded at most once in a
    // run, however many puzzles use it.
    std::map<std::string, bool> triedImages;
    validate::Standards standards{validate::readOffensiveWords(options.words)};
    // The function refers to the map and the canvas of this call, so the validator that receives
    // it must not outlive them. Both are declared before it and are destroyed after it.
    standards.imageLoads = [&](const std::string& name) {
        if (!triedImages.contains(name))
            triedImages[name] = canvas.canDecode(name);
        return triedImages[name];
    };

    validate::PuzzleValidator validator(files, console, std::move(standards));
    validator.checkPuzzles(options.count, options.prefix, options.selection);
    return validator.findings();
}

} // namespace

// The try block spans the whole body, so an exception from the defaults of Options or from an
// unreadable word list also ends in status 2.
int main(int argc, char** argv)
try {
    Options options;
    CLI::App app{"Checks a folder of Quonder Roamly's puzzle files"};
    app.add_option("count", options.count, "The number of the last puzzle")->required();
    app.add_option("prefix", options.prefix, "The folder, such as puzzles/")->required();
    // Zero and negative numbers are refused. When `first` is above `count`, no content is checked,
    // only that the files exist.
    app.add_option("--first", options.selection.firstInspected,
                   "The first puzzle whose content is checked")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--suffix", options.selection.suffix, "What follows the number in a name");
    app.add_option("--resources", options.resources, "The resource directory");
    app.add_option("--words", options.words, "The folder of offensive.txt and unwanted.txt");
    CLI11_PARSE(app, argc, argv);

    // The number of findings is not itself the status, because many systems keep only its low
    // eight bits: 256 findings would look like success.
    return countFindings(options) == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "roamly-validate: " << error.what() << '\n';
    return 2;
}
