// What the device's own system does for the game.
#pragma once

#include "platform/files.h"

#include <functional>
#include <string>
#include <vector>

namespace roamly::platform {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{"OK"};
};

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
};

/// An application's page in a store.
struct StorePage {
    /// The store's own identifier of the application.
    std::string appId;
    /// Where a device without a store shows it instead.
    std::string webAddress;
};

struct SystemInfo {
    std::string platform;
    std::string platformVersion;
    std::string model;
    /// "device" or "simulator".
    std::string environment;
    /// The locale's two-letter country code; empty when it has none.
    std::string country;
};

/// Each `show` and `open` returns false when the service cannot be shown.
class NativeServices {
public:
    virtual ~NativeServices() = default;

    /// Modal: the game gets no touches until a button is pressed. Buttons count from 1.
    virtual void showAlert(const Alert& alert, std::function<void(int button)> onPressed) = 0;

    virtual bool showMail(const Mail& mail) = 0;
    virtual bool openUrl(const std::string& url) = 0;
    virtual bool canShowStorePage(const StorePage& page) const = 0;
    virtual bool showStorePage(const StorePage& page) = 0;
    virtual bool canShare() const = 0;
    virtual bool share(const FilePath& image, const std::string& message) = 0;

    /// `app` is the URL scheme or the package name by which the device knows it.
    virtual bool isAppInstalled(const std::string& app) const = 0;
    virtual SystemInfo systemInfo() const = 0;
    /// Ends the application once the current event has been handled.
    virtual void requestExit() = 0;
};

} // namespace roamly::platform
