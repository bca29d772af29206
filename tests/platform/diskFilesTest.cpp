/*
 * Checks DiskFiles on a real disk: names stay inside their directory, and a failed write leaves
 * the previous content in place. A write first fills a draft, named like the file with ".new"
 * added, which then takes the file's place. Several tests therefore put something at the draft's
 * name or make the write fail halfway. The fixture collects printed lines, which shows that failed
 * writes are logged while a file too large to read is not.
 */
#include "onDisk.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <future>

namespace roamly::platform::desktop {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using DiskFilesTest = OnDisk;

TEST_F(DiskFilesTest, FilesAreWrittenReadAndRemovedInTheirOwnDirectory)
{
    const FilePath file = document("saves/game.json");
    EXPECT_EQ(files.read(file), std::nullopt);
    ASSERT_TRUE(files.write(file, "a longer first version"));
    // Shorter than the first version and with a zero byte inside, so leftover text or a length
    // taken from a C string would show in the read below.
    ASSERT_TRUE(files.write(file, "a\0b"s));

    EXPECT_EQ(files.read(file), "a\0b"s);
    EXPECT_FALSE(files.exists({file.name, Directory::temporary}));
    EXPECT_EQ(files.read(document("saves")), std::nullopt);
    files.remove(file);
    EXPECT_FALSE(files.exists(file));
}

TEST_F(DiskFilesTest, AWriteThatRunsOutOfRoomKeepsTheOldFileAndIsLogged)
{
    const FilePath file = document("game.json");
    ASSERT_TRUE(files.write(file, "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 100 bytes; the hard one stays, so the process may raise it
    // again.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write past the limit fail with
    // an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool wasWritten = files.write(file, std::string(1000, 'x'));
    // Put back before any check, as the limit holds for every file the process writes, a test
    // report included.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(wasWritten);
    EXPECT_EQ(files.read(file), "old");
    EXPECT_EQ(printed.size(), 1U);
    // The single entry is game.json, so the failed write has left no draft.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "documents"), {}), 1);
}

/// Writes on another thread, so that a write that waits for ever fails the test rather than hangs
/// it.
bool writesWithoutWaiting(DiskFiles& files, const FilePath& file, const std::string& draft)
{
    // A future from std::async waits in its destructor, so returning while the write is stuck
    // would hang the test after all.
    auto writing = std::async(std::launch::async, [&] { return files.write(file, "new"); });
    if (writing.wait_for(5s) == std::future_status::ready)
        return writing.get();
    // Lets the stuck write go on to its end.
    const int reader = ::open(draft.c_str(), O_RDONLY | O_NONBLOCK);
    // Opening a pipe for writing blocks until it has a reader. The reader must stay open until the
    // write is over, because writing to a pipe without one raises SIGPIPE.
    writing.wait();
    ::close(reader);
    return false;
}

TEST_F(DiskFilesTest, WhateverStandsAtTheDraftsNameIsReplacedWithoutWaiting)
{
    const FilePath file = document("game.json");
    const std::string draft = root / "documents/game.json.new";
    // A pipe would block the write, a directory cannot be opened for writing, a link would lead
    // the write elsewhere, and a leftover draft is an ordinary file.
    const std::function<void()> obstacles[] = {
        [&] { ::mkfifo(draft.c_str(), 0644); },
        [&] { std::filesystem::create_directory(draft); },
        [&] { std::filesystem::create_symlink(root / "elsewhere", draft); },
        [&] { std::ofstream(draft) << "a draft left by a killed process"; },
    };
    for (const auto& obstacle : obstacles) {
        ASSERT_TRUE(files.write(file, "old"));
        obstacle();
        EXPECT_TRUE(writesWithoutWaiting(files, file, draft));
        EXPECT_EQ(files.read(file), "new");
        EXPECT_FALSE(std::filesystem::exists(draft));
    }
    // Writing through the link would have created this file.
    EXPECT_FALSE(std::filesystem::exists(root / "elsewhere"));
    EXPECT_TRUE(printed.empty());
}

TEST_F(DiskFilesTest, ADraftThatCannotBeReplacedKeepsTheOldFileAndIsLogged)
{
    const FilePath file = document("game.json");
    ASSERT_TRUE(files.write(file, "old"));
    // Unlike the empty directory above, one with something inside is not cleared away, so the
    // write has to give up.
    std::filesystem::create_directories(root / "documents/game.json.new/inner");

    EXPECT_FALSE(files.write(file, "new"));
    EXPECT_EQ(files.read(file), "old");
    EXPECT_THAT(printed, testing::ElementsAre("Cannot write game.json: File exists"));
}

TEST_F(DiskFilesTest, AFileTooLargeForItsDirectoryReadsAsUnreadable)
{
    for (const Directory directory : {Directory::documents, Directory::temporary}) {
        const FilePath file{"large.json", directory};
        const std::string path =
            root / (directory == Directory::documents ? "documents/" : "temporary/") + file.name;
        const std::size_t limit = maxFileBytes(directory);
        // Tries the limit itself, one byte more, and 64 GiB. Resizing leaves a hole where the file
        // system allows it, so the huge file need not fill the disk.
        for (const std::uintmax_t size : {limit, limit + 1, std::uintmax_t{64} << 30}) {
            SCOPED_TRACE(size);
            std::ofstream(path).close();
            std::filesystem::resize_file(path, size);
            const auto content = files.read(file);
            EXPECT_EQ(content.has_value(), size <= limit);
            EXPECT_EQ(content.value_or("").size(), size <= limit ? size : 0);
        }
    }
    // Whoever reads says what a failure means to the player, if anything.
    EXPECT_TRUE(printed.empty());
}

TEST_F(DiskFilesTest, NoNameLeadsOutsideItsDirectory)
{
    std::ofstream(root / "secret") << "secret";
    ASSERT_TRUE(files.write(document("inner/file"), "inside"));

    // The names climb out directly, climb out through a directory that exists, start at the root,
    // are empty or name the parent. The last would pass for the existing inner/file if it were cut
    // at its zero byte.
    for (const std::string& name :
         {"../secret"s, "inner/../../secret"s, root / "secret", ""s, ".."s, "inner/file\0.png"s}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.exists(document(name)));
        EXPECT_EQ(files.read(document(name)), std::nullopt);
        EXPECT_FALSE(files.write(document(name), "changed"));
        files.remove(document(name));
    }
    // "secret" has 6 bytes and "changed" has 7, so an overwrite would show; after a removal,
    // file_size would throw.
    EXPECT_EQ(std::filesystem::file_size(root / "secret"), 6U);
}

TEST_F(DiskFilesTest, AFileThatCannotBeReadSaysWhy)
{
    ASSERT_TRUE(files.write(document("inner/file"), "inside"));
    EXPECT_EQ(files.readOrExplain(document("inner/file")).failure, "");
    std::ofstream(root / "documents/large.json").close();
    std::filesystem::resize_file(root / "documents/large.json",
                                 maxFileBytes(Directory::documents) + 1);

    // The size is one byte over the limit for documents: 8 × 1024 × 1024 + 1 = 8388609.
    const std::pair<std::string, std::string> failures[] = {
        {"missing.txt", "missing.txt: No such file or directory"},
        {"large.json", "large.json: File too large (8388609 bytes)"},
        {"inner", "inner: Is a directory"},
        {"../secret", "../secret: Permission denied"},
    };
    for (const auto& [name, failure] : failures) {
        const FileReading reading = files.readOrExplain(document(name));
        EXPECT_EQ(reading.content, std::nullopt);
        EXPECT_EQ(reading.failure, failure);
    }
}

TEST_F(DiskFilesTest, ResourcesAreReadOnly)
{
    EXPECT_FALSE(files.write("added.txt", "text"));
    EXPECT_FALSE(files.exists("added.txt"));
}

} // namespace
} // namespace roamly::platform::desktop
