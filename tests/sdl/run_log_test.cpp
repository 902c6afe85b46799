/*
 * Opens run logs through openRunLog on real files in a temporary folder and checks what the file
 * holds afterwards. The descriptor it returns is written to directly, so the tests see how several
 * open ones share a file. With no other holder the old record is emptied; while another descriptor
 * is open, new lines go after those already there. A negative descriptor is the refusal expected
 * when the path is a link, a FIFO or a folder.
 */
#include "app/run_log.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>

namespace story::app {
namespace {

namespace fs = std::filesystem;

class RunLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests running at the same time out of one
        // another's folders; what an earlier run left under the same name is removed first.
        dir_ = fs::temp_directory_path() / ("run_log_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void add(int fd, const std::string& line) {
        ASSERT_EQ(::write(fd, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    }
    fs::path dir_;
};

TEST_F(RunLogTest, AReaderStartedWhileAnotherRunsAddsToItsRecord) {
    const fs::path log = dir_ / "storyplayer.log";
    std::ofstream(log) << "the last run's record\n";
    const int first = openRunLog(log.string());
    ASSERT_GE(first, 0);
    EXPECT_EQ(read(log), "");  // nobody else writes it: the last run's lines go
    add(first, "first\n");
    const int second = openRunLog(log.string());  // a second window on the same folder
    ASSERT_GE(second, 0);
    add(second, "second\n");
    add(first, "first again\n");
    // The order shows that writes go to the end of the file, not to a descriptor's own offset: the
    // first one stands at 6 after "first\n", and from there "first again\n" would cover
    // "second\n".
    EXPECT_EQ(read(log), "first\nsecond\nfirst again\n");
    ::close(first);
    const int third = openRunLog(log.string());  // the second still runs
    ASSERT_GE(third, 0);
    add(third, "third\n");
    EXPECT_EQ(read(log), "first\nsecond\nfirst again\nthird\n");
    ::close(second);
    ::close(third);
    // Once no reader runs, the next starts afresh.
    const int next = openRunLog(log.string());
    ASSERT_GE(next, 0);
    EXPECT_EQ(read(log), "");
    ::close(next);
}

TEST_F(RunLogTest, ARecordHeldByAnotherProcessIsWrittenWithoutWaiting) {
    const fs::path log = dir_ / "storyplayer.log";
    std::ofstream(log) << "held\n";
    // An open file of its own holds the lock as another process's would.
    const int holder = ::open(log.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    // Opened on another thread so that a wait shows as a timeout. The lock must be released before
    // get(), which would otherwise block for good on an opener that waits.
    auto opened = std::async(std::launch::async, [&] { return openRunLog(log.string()); });
    const bool waited = opened.wait_for(std::chrono::seconds(2)) != std::future_status::ready;
    ::flock(holder, LOCK_UN);  // lets a reader that waits go on, so that the test ends
    const int fd = opened.get();
    ::close(holder);
    EXPECT_FALSE(waited);
    ASSERT_GE(fd, 0);
    add(fd, "not waited\n");
    EXPECT_EQ(read(log), "held\nnot waited\n");
    ::close(fd);
}

TEST_F(RunLogTest, ARecordThatIsNoPlainFileOfItsOwnIsNotWritten) {
    const fs::path other = dir_ / "notes.txt";
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> kinds = {
        {"a hard link", [&](const fs::path& file) { fs::create_hard_link(other, file); }},
        {"a symbolic link", [&](const fs::path& file) { fs::create_symlink(other, file); }},
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& file) { fs::create_directories(file); }},
    };
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        const fs::path log = dir_ / "storyplayer.log";
        // Removing a link takes away the link alone, so notes.txt outlives the round; the next
        // line writes it afresh.
        fs::remove_all(log);
        std::ofstream(other) << "the user's own notes\n";
        make(log);
        const int fd = openRunLog(log.string());
        EXPECT_LT(fd, 0);
        if (fd >= 0) ::close(fd);
        // Read again even when the open was refused: a file emptied through the link before the
        // refusal would show here.
        EXPECT_EQ(read(other), "the user's own notes\n");
    }
}

}  // namespace
}  // namespace story::app
