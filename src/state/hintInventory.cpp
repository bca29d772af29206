/*
 * Keeps the hint balance in memory and in a small JSON file. The constructor loads it, and add and
 * remove change only the memory until save writes it.
 */
#include "state/hintInventory.h"

#include "state/gameData.h"
#include "state/jsonReader.h"

#include <algorithm>
#include <fmt/core.h>

namespace roamly::state {
namespace {

platform::FilePath inventoryFile()
{
    return {"hintInventory.json", platform::Directory::documents};
}

int storedBalance(const platform::Files& files)
{
    const auto balance = readJson(files.read(inventoryFile()).value_or(""), [](JsonValue root) {
        return static_cast<int>(root["hints"].clamped(0, maxCount));
    });
    // A balance that can't be read counts as 0.
    return balance ? *balance : 0;
}

} // namespace

HintInventory::HintInventory(platform::Files& files) : files_(files), balance_(storedBalance(files))
{
}

void HintInventory::add(int hints)
{
    // Adding no more than the room left stops at maxCount without overflowing on the way.
    balance_ += std::min(hints, maxCount - balance_);
}

void HintInventory::remove(int hints)
{
    balance_ -= std::min(hints, balance_);
}

void HintInventory::save()
{
    // Doubled braces are literal ones to fmt, so 5 hints give {"hints":5}.
    files_.write(inventoryFile(), fmt::format(R"({{"hints":{}}})", balance_));
}

void HintInventory::grant(int hints)
{
    add(hints);
    save();
}

} // namespace roamly::state
