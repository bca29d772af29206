// Native services on a desktop: mail, links, store pages and pictures go to the user's own
// programs through xdg-open, as a single argument and never through a shell.
#pragma once

#include "platform/desktop/alertBox.h"
#include "platform/desktop/diskFiles.h"
#include "platform/nativeServices.h"

namespace roamly::platform::desktop {

class DesktopServices final : public NativeServices {
public:
    DesktopServices(const DiskFiles& files, AlertBox& alerts) : files_(files), alerts_(alerts) {}

    void showAlert(const Alert& alert, std::function<void(int button)> onPressed) override;
    bool showMail(const Mail& mail) override;
    /// Opens web addresses only.
    bool openUrl(const std::string& url) override;
    bool canShowStorePage(const StorePage& page) const override;
    bool showStorePage(const StorePage& page) override { return openUrl(page.webAddress); }
    bool canShare() const override;
    /// Opens the picture in the user's viewer, from where it can be saved or sent.
    bool share(const FilePath& image, const std::string& message) override;

    bool isAppInstalled(const std::string& /*app*/) const override { return false; }
    SystemInfo systemInfo() const override;
    void requestExit() override { isExitRequested_ = true; }
    bool isExitRequested() const { return isExitRequested_; }

private:
    const DiskFiles& files_;
    AlertBox& alerts_;
    bool isExitRequested_ = false;
};

} // namespace roamly::platform::desktop
