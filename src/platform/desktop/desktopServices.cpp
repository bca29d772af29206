/*
 * Passes mail, links and pictures to the user's own programs, and alerts to the AlertBox. Mail,
 * links and pictures go out only if a handler for their kind is found; otherwise the call answers
 * false and nothing is opened.
 */
#include "platform/desktop/desktopServices.h"

#include "platform/desktop/handlers.h"

#include <fmt/core.h>

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>

namespace roamly::platform::desktop {
namespace {

// Both "\n" and "\r\n" become one %0D%0A, the line break of a mailto address, since "\r" itself is
// dropped. "a & b" becomes a%20%26%20b, so an ampersand in the text cannot start a new field.
std::string percentEncoded(std::string_view text)
{
    std::string encoded;
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) ||
            std::string_view("-._~@").find(static_cast<char>(byte)) != std::string_view::npos)
            encoded += static_cast<char>(byte);
        else if (byte == '\n')
            encoded += "%0D%0A";
        else if (byte != '\r')
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

bool canOpenUrl(const std::string& url)
{
    // The https handler answers for http links too. Other schemes are refused, so a file: address
    // does not get through here.
    return (url.starts_with("https://") || url.starts_with("http://")) &&
           hasHandlerFor("x-scheme-handler/https");
}

/// "GB" from a locale such as "en_GB.UTF-8".
std::string localeCountry()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        // The first variable with a value decides, even if it names no country: LC_ALL=C gives an
        // empty result although LANG is en_GB.UTF-8.
        const std::string locale(value);
        const auto separator = locale.find('_');
        return separator == std::string::npos ? "" : locale.substr(separator + 1, 2);
    }
    return {};
}

} // namespace

void DesktopServices::showAlert(const Alert& alert, std::function<void(int button)> onPressed)
{
    alerts_.show(alert, std::move(onPressed));
}

bool DesktopServices::showMail(const Mail& mail)
{
    return !mail.to.empty() && hasHandlerFor("x-scheme-handler/mailto") &&
           openWithHandler(fmt::format("mailto:{}?subject={}&body={}", percentEncoded(mail.to),
                                       percentEncoded(mail.subject), percentEncoded(mail.body)));
}

bool DesktopServices::openUrl(const std::string& url)
{
    return canOpenUrl(url) && openWithHandler(url);
}

bool DesktopServices::canShowStorePage(const StorePage& page) const
{
    return canOpenUrl(page.webAddress);
}

bool DesktopServices::canShare() const
{
    return hasHandlerFor("image/png");
}

bool DesktopServices::share(const FilePath& image, const std::string& /*message*/)
{
    const auto path = files_.locate(image);
    return path && files_.exists(image) && canShare() && openWithHandler(*path);
}

SystemInfo DesktopServices::systemInfo() const
{
    // Zeroed first, so that the fields are empty strings if the call fails. The release is the
    // kernel's, and the machine is a name such as x86_64.
    utsname system{};
    ::uname(&system);
    return {.platform = "linux",
            .platformVersion = system.release,
            .model = system.machine,
            .environment = "device",
            .country = localeCountry()};
}

} // namespace roamly::platform::desktop
