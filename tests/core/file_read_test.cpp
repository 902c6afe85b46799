// The one way the reader reads the files of its folders: what is not a regular file
// inside the folder within its bound is refused at once, whatever it claims to be.
#include "core/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/next_labels.h"

namespace story {
namespace {

namespace fs = std::filesystem;

// These tests build a scratch tree on the real file system and check what the file functions do
// with it. The fixture gives each test two sibling folders: "folder", which the reader is told to
// stay in, and "elsewhere", whose files must be neither read nor changed through it. Each test
// fills the tree with plain files, links, FIFOs and folders, makes its calls and compares the
// results. Calls that could wait or read without end are also held to 200 ms, so a correct answer
// that comes late still fails.
class FileReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's trees.
        root_ = fs::temp_directory_path() / ("file_read_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached TearDown, and process ids come round again, so
        // remains may lie under this very name.
        fs::remove_all(root_);
        fs::create_directories(root_ / "folder" / "sub");
        fs::create_directories(root_ / "elsewhere");
    }
    void TearDown() override { fs::remove_all(root_); }

    // The stream is a temporary, so the file is closed and its bytes written out by the end of the
    // statement, before a reader opens it. The parent folder must exist already: a failed open
    // goes unreported here.
    static void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::string folder() const { return (root_ / "folder").string(); }

    fs::path root_;
};

TEST_F(FileReadTest, OnlyARegularFileInsideTheFolderWithinItsBoundIsRead) {
    const fs::path in = root_ / "folder";
    write(in / "plain.txt", "text");
    write(in / "sub" / "deeper.txt", "deeper");
    // With the bound of 100 passed below, this file and the next one of 101 bytes pin the edge:
    // the bound itself is still read.
    write(in / "at-bound.txt", std::string(100, 'x'));
    write(in / "past-bound.txt", std::string(101, 'x'));
    write(root_ / "elsewhere" / "secret.txt", "\"TOP-SECRET");
    // A plain blocking open of a FIFO for reading waits until someone opens it for writing, and no
    // one does here.
    ASSERT_EQ(::mkfifo((in / "fifo.txt").c_str(), 0600), 0);
    fs::create_directories(in / "dir.txt");
    // This device yields zero bytes without end, so a reader that trusted the size it reports
    // would have no place to stop.
    fs::create_symlink("/dev/zero", in / "zero.txt");
    fs::create_symlink(root_ / "elsewhere" / "secret.txt", in / "out.txt");
    fs::create_symlink(root_ / "elsewhere", in / "linked");
    fs::create_symlink(in / "plain.txt", in / "link-in.txt");
    fs::create_symlink(root_ / "nowhere.txt", in / "broken.txt");
    {
        // Claims two gigabytes, takes no room on the disk.
        std::ofstream(in / "sparse.txt", std::ios::binary).close();
        // Growing a file this way sets its length without writing data. The shift gives 2 * 2^30 =
        // 2,147,483,648 bytes, which would overflow an int, hence the ull.
        fs::resize_file(in / "sparse.txt", 2ull << 30);
    }

    struct Case {
        const char* name;
        std::string relative;
        FileFault fault;
        std::string text;
    } cases[] = {
        {"a plain file", "plain.txt", FileFault::None, "text"},
        {"below a sub-folder", "sub/deeper.txt", FileFault::None, "deeper"},
        {"exactly the bound", "at-bound.txt", FileFault::None, std::string(100, 'x')},
        {"a link that stays inside", "link-in.txt", FileFault::None, "text"},
        {"one byte past the bound", "past-bound.txt", FileFault::TooLarge, ""},
        {"a sparse file of 2 GiB", "sparse.txt", FileFault::TooLarge, ""},
        {"nothing by that name", "none.txt", FileFault::Missing, ""},
        {"a broken link", "broken.txt", FileFault::Missing, ""},
        {"a FIFO, which no one writes", "fifo.txt", FileFault::NotRegular, ""},
        {"a folder", "dir.txt", FileFault::NotRegular, ""},
        {"a link to /dev/zero", "zero.txt", FileFault::NotRegular, ""},
        {"a link out of the folder", "out.txt", FileFault::Outside, ""},
        {"through a linked folder", "linked/secret.txt", FileFault::Outside, ""},
        {"climbing out", "../elsewhere/secret.txt", FileFault::Outside, ""},
        {"climbing out midway", "sub/../../elsewhere/secret.txt", FileFault::Outside, ""},
        {"an absolute path", (root_ / "elsewhere" / "secret.txt").string(), FileFault::Outside, ""},
    };
    for (const auto& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        // The path is given relative to the folder, and the last argument is the bound in bytes.
        FileText read = readFileIn(folder(), c.relative, 100);
        const auto took = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(read.fault, c.fault) << c.name << ": " << read.problem;
        EXPECT_EQ(read.text, c.text) << c.name;
        EXPECT_LT(took, std::chrono::milliseconds(200)) << c.name;
        if (c.fault == FileFault::None) {
            EXPECT_TRUE(read.problem.empty()) << c.name;
        } else {
            // Named, and nothing of what the file holds quoted.
            EXPECT_NE(read.problem.find(c.relative), std::string::npos) << c.name << ": " << read.problem;
            // The cases that matter here are those ending at secret.txt: by link, by linked
            // folder, by climbing out and by absolute path. The marker in the message would show
            // that the file was read before it was refused.
            EXPECT_EQ(read.problem.find("TOP-SECRET"), std::string::npos) << c.name;
        }
    }
}

// Each case opens one entry in one mode and, where a descriptor comes back, writes "new" through
// it. What the file holds afterwards tells the modes apart: "new" after Replace, "old new" after
// Append.
TEST_F(FileReadTest, AFileIsWrittenOnlyWhereAPlainFileOfItsOwnIsOrNothingIs) {
    const fs::path in = root_ / "folder";
    write(root_ / "elsewhere" / "kept.txt", "kept");
    struct Case {
        const char* name;
        const char* file;
        WriteMode how;
        const char* after;  // what the file holds after "new" is written; nullptr: not opened
    } cases[] = {
        {"a plain file, written afresh", "old.log", WriteMode::Replace, "new"},
        {"a plain file, added to", "old.log", WriteMode::Append, "old new"},
        {"a plain file, where only a new one will do", "old.log", WriteMode::Fresh, nullptr},
        {"nothing by that name, made", "new.log", WriteMode::Replace, "new"},
        {"nothing by that name, made to add to", "new.log", WriteMode::Append, "new"},
        {"nothing by that name, made new", "new.log", WriteMode::Fresh, "new"},
        {"a FIFO, which no one reads", "fifo.log", WriteMode::Replace, nullptr},
        {"a FIFO, added to", "fifo.log", WriteMode::Append, nullptr},
        {"a link, not followed", "link.log", WriteMode::Replace, nullptr},
        {"a link, not added to", "link.log", WriteMode::Append, nullptr},
        {"a hard link, not cut", "hard.log", WriteMode::Replace, nullptr},
        {"a hard link, not added to", "hard.log", WriteMode::Append, nullptr},
        {"a hard link, where only a new one will do", "hard.log", WriteMode::Fresh, nullptr},
        {"a folder", "dir.log", WriteMode::Replace, nullptr},
    };
    for (const auto& c : cases) {
        // The folder is made anew for each case, as the cases change it: after Replace has left
        // "new" in old.log, Append would give "newnew". Removing a link, symbolic or hard, takes
        // away the name only, so kept.txt outlives this.
        fs::remove_all(in);
        fs::create_directories(in);
        write(in / "old.log", "old ");
        ASSERT_EQ(::mkfifo((in / "fifo.log").c_str(), 0600), 0);
        fs::create_symlink(root_ / "elsewhere" / "kept.txt", in / "link.log");
        // By its type a hard link is a regular file, the same one as kept.txt, so truncating it or
        // adding to it would change the file outside. A look at the type alone does not find this.
        fs::create_hard_link(root_ / "elsewhere" / "kept.txt", in / "hard.log");
        fs::create_directories(in / "dir.log");
        const auto started = std::chrono::steady_clock::now();
        // A blocking open of the FIFO for writing alone would wait for a reader that never comes.
        const int fd = openForWriting((in / c.file).string(), 0600, c.how);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200)) << c.name;
        EXPECT_EQ(fd >= 0, c.after != nullptr) << c.name;
        if (fd >= 0) {
            ASSERT_EQ(::write(fd, "new", 3), 3) << c.name;
            ::close(fd);
        }
        std::string now;
        // symlink_status looks at the entry itself, so link.log counts as a link and is not read
        // through. For entries that are not regular files, `now` stays empty.
        if (fs::is_regular_file(fs::symlink_status(in / c.file))) {  // reading a FIFO would wait
            std::ifstream back(in / c.file);
            now.assign(std::istreambuf_iterator<char>(back), {});
        }
        if (c.after) {
            EXPECT_EQ(now, c.after) << c.name;
        } else if (std::string(c.file) == "old.log") {
            // A refused Fresh must leave the file whole: truncating first and refusing afterwards
            // would show up as an empty text.
            EXPECT_EQ(now, "old ") << c.name;
        }
        // Checked after each case, since both link.log and hard.log lead to this file.
        std::ifstream kept(root_ / "elsewhere" / "kept.txt");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept") << c.name;
        // The FIFO must still be one: a refusal must not have put a plain file in its place.
        EXPECT_TRUE(fs::is_fifo(in / "fifo.log")) << c.name;
    }
}

// The two questions are independent. A broken link exists as an entry, yet does not count as
// leading outside, though its missing target would lie beyond the folder. "linked/x.lua" is
// outside because of a folder on the way, not because of its last part.
TEST_F(FileReadTest, EntriesOfAnyKindExistAndOnlyThoseResolvingOutsideLeadOutside) {
    const fs::path in = root_ / "folder";
    write(in / "plain.txt", "text");
    write(root_ / "elsewhere" / "x.lua", "x");
    ASSERT_EQ(::mkfifo((in / "fifo").c_str(), 0600), 0);
    fs::create_symlink(root_ / "nowhere", in / "broken");
    fs::create_symlink(root_ / "elsewhere" / "x.lua", in / "out");
    fs::create_symlink(root_ / "elsewhere", in / "linked");
    struct Case {
        const char* relative;
        bool exists, outside;
    } cases[] = {
        {"plain.txt", true, false}, {"fifo", true, false},   {"broken", true, false},
        {"out", true, true},        {"linked/x.lua", true, true}, {"none", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(entryExists(folder(), c.relative), c.exists) << c.relative;
        EXPECT_EQ(leadsOutside(folder(), c.relative), c.outside) << c.relative;
    }
}

TEST_F(FileReadTest, TheNextLabelsReadAheadAreNoneWhenTheyAreNoPlainFiles) {
    // The label after kalvorn/main/1/1 1/1, in turn a FIFO, a link to /dev/zero, a sparse
    // file of 2 GiB and a link out of the folder: reading ahead finds no label there,
    // at once, and names only the pictures of the label it could read.
    const fs::path episode = root_ / "folder" / "kalvorn/main/1/1";
    fs::create_directories(episode);
    const std::string tree = R"({"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}})";
    // Builds a whole label script with one picture, which ends by naming `next` as the label to go
    // to. The picture's path serves as the mark by which the test knows which file was read.
    auto labelText = [&](const std::string& picture, const std::string& next) {
        return "local a = [[{\"nodes\":" + tree + ",\"images\":[\"" + picture +
               "\"],\"sounds\":[]}]]\nlocal b = [[ [\"SWA('0');\",\"SET('1','1');\",\"SWA('1');\",\"NAM('$OWNER');\","
               "\"NAR('x');\",\"KWA();\",\"EEN('" + next + "');\"] ]]\nfunction story_1100010001()\n"
               "\tsetupResource(a)\n\tstartScript(b)\nend\nstory_1100010001()\n";
    };
    write(episode / "tolvane_story_1label1.lua", labelText("adv/first.jpg", "label2"));
    write(root_ / "elsewhere" / "label2.lua", labelText("adv/outside.jpg", "NULL"));
    const fs::path next = episode / "tolvane_story_1label2.lua";
    const LabelAddress at{EpisodeId{"kalvorn", "main", 1, 1}, 1, 1};
    // Each kind is a function, as all of them take the same path and can only be made in turn. The
    // ASSERT inside a lambda leaves that lambda, not the test.
    const std::vector<std::pair<const char*, std::function<void()>>> kinds = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(next.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", next); }},
        {"a sparse file", [&] {
             std::ofstream(next, std::ios::binary).close();
             fs::resize_file(next, 2ull << 30);
         }},
        {"a link out of the folder", [&] { fs::create_symlink(root_ / "elsewhere" / "label2.lua", next); }},
    };
    for (const auto& [name, make] : kinds) {
        // This removes a link itself and not its target, and does nothing on the first pass, when
        // there is no entry yet.
        fs::remove(next);
        make();
        const auto started = std::chrono::steady_clock::now();
        const auto pictures = picturesAfter(at, {parseCommand("EEN('label2');").value()}, labelFilesIn(folder()));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200)) << name;
        // Only the label in "elsewhere" names this picture, so finding it would mean that the link
        // had been followed.
        for (const auto& p : pictures) EXPECT_NE(p, "adv/outside.jpg") << name;
    }
    // The same label as a plain file is read ahead: the test above can fail.
    fs::remove(next);
    write(next, labelText("adv/second.jpg", "NULL"));
    const auto pictures = picturesAfter(at, {parseCommand("EEN('label2');").value()}, labelFilesIn(folder()));
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), "adv/second.jpg"), pictures.end());
}

}  // namespace
}  // namespace story
