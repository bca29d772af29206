#pragma once

#include "platform/files.h"

#include <cstdint>
#include <string>
#include <vector>

namespace roamly::platform {

using DownloadId = std::uint64_t;

struct DownloadResult {
    /// No complete answer came: no host, a refusal, a bad certificate, a broken or stalled
    /// transfer, a body over the size limit, or a file that could not be written.
    bool isError = true;
    /// The HTTP status of a complete answer.
    int status = 0;

    bool succeeded() const { return !isError && status >= 200 && status < 300; }
};

struct FinishedDownload {
    DownloadId id = 0;
    DownloadResult result;
};

/// Fetches files without blocking. The target is replaced only by a complete transfer with a
/// success status, so an error page never overwrites a good file.
class Downloads {
public:
    virtual ~Downloads() = default;

    /// An empty URL fails as a network error. Even then the result comes only from `poll`.
    virtual DownloadId start(const std::string& url, const FilePath& target) = 0;
    /// Moves the transfers on and hands over those that have ended.
    virtual std::vector<FinishedDownload> poll() = 0;
    /// Whether any download has yet to be handed over.
    virtual bool isBusy() const = 0;
};

} // namespace roamly::platform
