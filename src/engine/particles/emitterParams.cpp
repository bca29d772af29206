/*
 * Turns the JSON text of an emitter's parameters into an `EmitterParams`. Two tables pair keys
 * with the members they fill, and `parseEmitterParams` walks both over one parsed object, so a
 * further plain number or colour needs a member and a table row but no code of its own. The
 * texture name and the blend factor are read apart from the tables, as neither is a number kept as
 * it stands.
 */
#include "engine/particles/emitterParams.h"

#include <nlohmann/json.hpp>

namespace roamly::engine {
namespace {

using Params = EmitterParams;

constexpr std::pair<const char*, double Params::*> numberKeys[] = {
    {"maxParticles", &Params::maxParticles},
    {"duration", &Params::duration},
    {"particleLifespan", &Params::particleLifespan},
    {"particleLifespanVariance", &Params::particleLifespanVariance},
    {"sourcePositionVariancex", &Params::sourcePositionVariancex},
    {"sourcePositionVariancey", &Params::sourcePositionVariancey},
    {"angle", &Params::angle},
    {"angleVariance", &Params::angleVariance},
    {"speed", &Params::speed},
    {"speedVariance", &Params::speedVariance},
    {"gravityx", &Params::gravityx},
    {"gravityy", &Params::gravityy},
    {"radialAcceleration", &Params::radialAcceleration},
    {"radialAccelVariance", &Params::radialAccelVariance},
    {"tangentialAcceleration", &Params::tangentialAcceleration},
    {"tangentialAccelVariance", &Params::tangentialAccelVariance},
    {"startParticleSize", &Params::startParticleSize},
    {"startParticleSizeVariance", &Params::startParticleSizeVariance},
    {"finishParticleSize", &Params::finishParticleSize},
    {"finishParticleSizeVariance", &Params::finishParticleSizeVariance},
    {"rotationStart", &Params::rotationStart},
    {"rotationStartVariance", &Params::rotationStartVariance},
    {"rotationEnd", &Params::rotationEnd},
    {"rotationEndVariance", &Params::rotationEndVariance},
};

/// Each is four keys in the file: the name followed by Red, Green, Blue and Alpha.
constexpr std::pair<const char*, Color Params::*> colorKeys[] = {
    {"startColor", &Params::startColor},
    {"startColorVariance", &Params::startColorVariance},
    {"finishColor", &Params::finishColor},
    {"finishColorVariance", &Params::finishColorVariance},
};

/// The blend factor "one", by which particles add their light to what lies behind them.
constexpr double additiveDestination = 1;

// Whole numbers and fractions both count as numbers here; a quoted one, such as "5", is a string
// and is passed over.
void readNumber(const nlohmann::json& file, const std::string& key, double& value)
{
    if (const auto entry = file.find(key); entry != file.end() && entry->is_number())
        value = entry->get<double>();
}

// Each channel falls back by itself: with only `startColorRed` given as 0.2, the white default
// becomes {0.2, 1, 1, 1}.
void readColor(const nlohmann::json& file, const std::string& key, Color& color)
{
    readNumber(file, key + "Red", color.red);
    readNumber(file, key + "Green", color.green);
    readNumber(file, key + "Blue", color.blue);
    readNumber(file, key + "Alpha", color.alpha);
}

} // namespace

std::optional<EmitterParams> parseEmitterParams(std::string_view json)
{
    // With exceptions turned off, malformed text yields a discarded value. That is no object
    // either, so the one check below turns it away together with arrays and bare numbers.
    const auto file = nlohmann::json::parse(json, nullptr, false);
    if (!file.is_object())
        return std::nullopt;

    EmitterParams params;
    if (const auto name = file.find("textureFileName"); name != file.end() && name->is_string())
        params.textureFileName = name->get<std::string>();
    for (const auto& [key, member] : numberKeys)
        readNumber(file, key, params.*member);
    for (const auto& [key, member] : colorKeys)
        readColor(file, key, params.*member);

    // Starts at a value other than `additiveDestination`, so that a file without the key is not
    // additive.
    double destination = 0;
    readNumber(file, "blendFuncDestination", destination);
    params.isAdditive = destination == additiveDestination;
    return params;
}

} // namespace roamly::engine
