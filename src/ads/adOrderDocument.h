// The ad order as the maker's server sends it.
#pragma once

#include "ads/adData.h"
#include "state/jsonReader.h"

namespace roamly::ads {

/// Where the last order is kept. It outlives the run, for a start without a network.
platform::FilePath adOrderFile();

/// Accepts an object that begins at the very first byte, has an `interstitialOrder`, and whose
/// keys have the right types, with a list for a list; and holds no more than a real order could.
state::Checked<AdOrder> parseAdOrder(std::string_view text);

/// The JSON text of the document's `hideGlimmer`, when it is present and not false, and of a size
/// that an order could hold.
std::optional<std::string> hideGlimmerOf(std::string_view text);

/// The readers of the values that the ad record shares with the document.
AdOrder readAdOrder(state::JsonValue root);
Flags readFlags(state::JsonValue object);

} // namespace roamly::ads
