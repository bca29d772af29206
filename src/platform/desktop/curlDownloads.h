// HTTP and HTTPS downloads over libcurl, moved on by polling and never blocking.
#pragma once

#include "platform/downloads.h"

#include <chrono>
#include <memory>
#include <optional>

namespace roamly::platform::desktop {

struct DownloadLimits {
    /// For the whole transfer, connecting included.
    std::chrono::milliseconds time = std::chrono::seconds(30);
    /// No larger file could be read.
    std::size_t bytes = maxFileBytes(Directory::temporary);
};

class CurlDownloads final : public Downloads {
public:
    /// `caFile` names a certificate authority to trust besides the system's; it may be empty.
    explicit CurlDownloads(Files& files, const std::optional<std::string>& caFile = {},
                           DownloadLimits limits = {});
    ~CurlDownloads() override;

    DownloadId start(const std::string& url, const FilePath& target) override;
    std::vector<FinishedDownload> poll() override;
    bool isBusy() const override;

private:
    class Session;
    class Transfer;

    Files& files_;
    std::string caFile_;
    DownloadLimits limits_;
    /// Opened by the first download, so that a game without a server never starts libcurl.
    std::unique_ptr<Session> session_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<FinishedDownload> finished_;
    DownloadId lastId_ = 0;
};

} // namespace roamly::platform::desktop
