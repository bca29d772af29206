/*
 * Runs HTTPS downloads side by side on one libcurl multi handle, which moves on only when poll is
 * called. Starting a download gives it a number and adds a transfer that gathers the body in
 * memory; poll lets libcurl work, turns ended transfers into results and destroys them. A download
 * that cannot begin goes straight to the list of results, so the next poll reports it and start
 * still returns a number.
 */
#include "platform/desktop/curlDownloads.h"

#include "platform/desktop/owned.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace roamly::platform::desktop {
namespace {

constexpr long maxRedirects = 5;

} // namespace

class CurlDownloads::Session {
public:
    Session()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(curl_multi_init());
    }
    ~Session()
    {
        // The multi handle must go before libcurl's global cleanup; left to the member's own
        // destructor it would go after.
        multi_.reset();
        curl_global_cleanup();
    }

    CURLM* multi() const { return multi_.get(); }

private:
    Owned<CURLM, curl_multi_cleanup> multi_;
};

/// One request. Its body stays in memory until it is known to be whole.
class CurlDownloads::Transfer {
public:
    Transfer(const CurlDownloads& owner, DownloadId id, FilePath target)
        : owner_(owner), id_(id), target_(std::move(target)), easy_(curl_easy_init())
    {
    }
    // The easy handle has to leave the multi handle before its member frees it, so the session
    // must outlive every transfer.
    ~Transfer() { curl_multi_remove_handle(owner_.session_->multi(), easy_.get()); }

    bool begin(const std::string& url)
    {
        CURL* easy = easy_.get();
        if (!easy || curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) != CURLE_OK)
            return false;
        // This binds redirections too.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(owner_.limits_.time.count()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // This replaces only the bundle: the system's directory of authorities is still searched.
        if (!owner_.caFile_.empty())
            curl_easy_setopt(easy, CURLOPT_CAINFO, owner_.caFile_.c_str());
        return curl_multi_add_handle(owner_.session_->multi(), easy) == CURLM_OK;
    }

    bool isFor(const CURLMsg& message) const { return message.easy_handle == easy_.get(); }

    FinishedDownload finish(CURLcode outcome) const
    {
        if (outcome != CURLE_OK)
            return {id_, {}};
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // A status such as 404 also arrives with CURLE_OK, as libcurl is not told to treat it as a
        // failure. The body reaches the target only when the result counts as succeeded, and a
        // failed write turns that result into an error.
        DownloadResult result{.isError = false, .status = static_cast<int>(status)};
        if (result.succeeded() && !owner_.files_.write(target_, body_))
            result.isError = true;
        return {id_, result};
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // A body of exactly the limit passes. One byte more makes libcurl abort the transfer, and
        // finish then gets an outcome other than CURLE_OK.
        if (transfer.body_.size() + count > transfer.owner_.limits_.bytes)
            return CURL_WRITEFUNC_ERROR;
        transfer.body_.append(bytes, count);
        return count;
    }

    const CurlDownloads& owner_;
    DownloadId id_;
    FilePath target_;
    std::string body_;
    Owned<CURL, curl_easy_cleanup> easy_;
};

CurlDownloads::CurlDownloads(Files& files, const std::optional<std::string>& caFile,
                             DownloadLimits limits)
    : files_(files), caFile_(caFile.value_or("")), limits_(limits)
{
}

CurlDownloads::~CurlDownloads() = default;

DownloadId CurlDownloads::start(const std::string& url, const FilePath& target)
{
    const DownloadId id = ++lastId_;
    if (!url.empty()) {
        if (!session_)
            session_ = std::make_unique<Session>();
        // Libcurl keeps the transfer's address for its write callback, so the object stays put on
        // the heap while the vector moves only pointers.
        auto transfer = std::make_unique<Transfer>(*this, id, target);
        if (transfer->begin(url)) {
            transfers_.push_back(std::move(transfer));
            return id;
        }
    }
    finished_.push_back({id, {}});
    return id;
}

std::vector<FinishedDownload> CurlDownloads::poll()
{
    // Without transfers there may be no session yet, so this check also guards the pointer.
    if (!transfers_.empty()) {
        int remaining = 0;
        curl_multi_perform(session_->multi(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(session_->multi(), &remaining)) {
            const auto transfer = std::ranges::find_if(
                transfers_, [&](const auto& candidate) { return candidate->isFor(*message); });
            // The message is read before the erase, because taking the easy handle out of the
            // multi handle invalidates it.
            finished_.push_back((*transfer)->finish(message->data.result));
            transfers_.erase(transfer);
        }
    }
    return std::exchange(finished_, {});
}

bool CurlDownloads::isBusy() const
{
    // Results not yet collected count as busy, so a download that failed in start still calls for
    // a poll.
    return !transfers_.empty() || !finished_.empty();
}

} // namespace roamly::platform::desktop
