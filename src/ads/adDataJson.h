// The ad record as it stands in adData.json.
#pragma once

#include "ads/adData.h"
#include "state/checked.h"

namespace roamly::ads {

state::Checked<AdData> parseAdData(std::string_view text);
std::string toJson(const AdData& data);

} // namespace roamly::ads
