/*
 * Runs transfers through CurlDownloads against a TLS server on this machine, and checks both the
 * reported result and the file left behind. The target starts as "old" and the server answers
 * /puzzle with "new", so the target's content alone tells whether a transfer replaced it. Results
 * come out of poll, so the tests keep polling until isBusy turns false before they look at the
 * disk.
 */
#include "platform/desktop/curlDownloads.h"
#include "onDisk.h"
#include "support/loopbackServer.h"

#include <thread>

namespace roamly::platform::desktop {
namespace {

using namespace std::chrono_literals;
using support::Delivery;

class CurlDownloadsTest : public OnDisk {
protected:
    CurlDownloadsTest()
    {
        files.write(target, "old");
        server.answer("/puzzle", {"new"});
    }

    static std::vector<FinishedDownload> finishAll(Downloads& downloads)
    {
        std::vector<FinishedDownload> all;
        while (downloads.isBusy()) {
            for (const FinishedDownload& finished : downloads.poll())
                all.push_back(finished);
            std::this_thread::sleep_for(1ms);
        }
        return all;
    }

    // Uses new Downloads for each call, so no CA file or limit carries over. An address refused at
    // once must still come out of poll as a result, or at(0) throws.
    DownloadResult fetch(const std::string& url, const std::string& caFile,
                         DownloadLimits limits = {})
    {
        CurlDownloads downloads(files, caFile, limits);
        downloads.start(url, target);
        return finishAll(downloads).at(0).result;
    }

    const FilePath target{"today.json", Directory::temporary};
    support::LoopbackServer server;
};

TEST_F(CurlDownloadsTest, EachTransferReportsItsStatusAndOnlyASuccessReplacesItsTarget)
{
    CurlDownloads downloads(files, server.caFile());
    server.answer("/moved", {.status = 302, .location = "/puzzle"});
    const DownloadId missing = downloads.start(server.url("/missing"), target);
    downloads.start(server.url("/moved"), document("fetched"));

    const auto finished = finishAll(downloads);
    ASSERT_EQ(finished.size(), 2U);
    for (const auto& [id, result] : finished) {
        // A 404 is an answer, not an error, yet it must not replace the target. The 302 is
        // followed, so only the final 200 shows.
        EXPECT_FALSE(result.isError);
        EXPECT_EQ(result.status, id == missing ? 404 : 200);
    }
    EXPECT_EQ(files.read(target), "old");
    EXPECT_EQ(files.read(document("fetched")), "new");
}

TEST_F(CurlDownloadsTest, ACertificateMustBeTrustedAndNameTheHost)
{
    const support::LoopbackServer stranger;
    const std::string port = server.host().substr(server.host().find(':'));

    EXPECT_TRUE(fetch(server.url("/puzzle"), "").isError);
    EXPECT_TRUE(fetch(server.url("/puzzle"), stranger.caFile()).isError);
    EXPECT_TRUE(fetch("https://localhost" + port + "/puzzle", server.caFile()).isError);
    // The handshake has to fail before a request is sent.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(fetch(server.url("/puzzle"), server.caFile()).succeeded());
}

TEST_F(CurlDownloadsTest, AnIncompleteTransferIsAnErrorAndKeepsTheOldFile)
{
    // A stalled transfer ends only by its time limit, so that one is short. The hour leaves the
    // oversized one to the byte limit.
    const std::pair<Delivery, DownloadLimits> cases[] = {
        {Delivery::cutShort, {}},
        {Delivery::stalled, {.time = 500ms}},
        {Delivery::oversized, {.time = 1h, .bytes = 100'000}},
    };
    for (const auto& [delivery, limits] : cases) {
        server.answer("/puzzle", {.body = std::string(4000, 'x'), .delivery = delivery});
        EXPECT_TRUE(fetch(server.url("/puzzle"), server.caFile(), limits).isError);
        EXPECT_EQ(files.read(target), "old");
    }
}

TEST_F(CurlDownloadsTest, AnAddressThatIsNotOnTheWebIsAnError)
{
    files.write(document("private"), "private");
    // The file address names a file that exists, so its absence cannot be the cause of the error.
    for (const std::string& url :
         {std::string(), std::string("https://"), "file://" + root / "documents/private"})
        EXPECT_TRUE(fetch(url, "").isError) << url;
    EXPECT_EQ(files.read(target), "old");
}

TEST_F(CurlDownloadsTest, ATargetThatCannotBeWrittenIsAnError)
{
    CurlDownloads downloads(files, server.caFile());
    downloads.start(server.url("/puzzle"), document("../outside"));
    EXPECT_TRUE(finishAll(downloads).at(0).result.isError);
}

} // namespace
} // namespace roamly::platform::desktop
