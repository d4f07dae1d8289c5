// Saving a list so that a failed write cannot cost the earlier file: an
// output that fails on purpose after a number of bytes, a device that is
// always full, writes cut short by a limit on the size of a file, and a real
// file system that fills up.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "text/byte_output.h"
#include "text/file_saving.h"
#include "text/platform_error.h"
#include "text/text_list.h"

namespace zemri {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Passes bytes on until a number of them has been written, then fails every
// write, as a disk that fills up does.
class FailingOutput : public ByteOutput {
public:
    FailingOutput(ByteOutput& inner, size_t failAfter) : inner_(inner), left_(failAfter) {}
    bool Write(const char* data, size_t size) override {
        if (size > left_) {
            inner_.Write(data, left_);
            left_ = 0;
            return false;
        }
        left_ -= size;
        return inner_.Write(data, size);
    }

private:
    ByteOutput& inner_;
    size_t left_;
};

TextList LongList(int lines) {
    TextList list;
    for (int i = 0; i < lines; ++i) list.Add("Sensor_" + std::to_string(i % 6 + 1) + ";A");
    return list;
}

class FileSavingTest : public ::testing::Test {
protected:
    fs::path folder;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zemri-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

TEST_F(FileSavingTest, AWriteThatFailsLeavesTheEarlierFileAndNoTemporaryFile) {
    const fs::path target = folder / "run.log";
    Write(target, "the earlier good file\r\n");
    const TextList list = LongList(1400);  // about 13 KB
    for (const size_t failAfter : {size_t{0}, size_t{1}, size_t{8192}, size_t{13000}}) {
        try {
            SaveFileReplacing(target.string(), [&](ByteOutput& out) {
                FailingOutput failing(out, failAfter);
                return list.WriteTo(failing);
            });
            ADD_FAILURE() << "no failure after " << failAfter << " bytes";
        } catch (const PlatformError& failure) {
            EXPECT_EQ(failure.what(), "Cannot write file " + target.string());
        }
        EXPECT_EQ(Read(target), "the earlier good file\r\n") << failAfter;
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"run.log"}) << failAfter;
    }
}

TEST_F(FileSavingTest, ACompleteSaveReplacesTheFileAndKeepsItsPermissions) {
    const fs::path target = folder / "run.csv";
    Write(target, "old\r\n");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    LongList(3).SaveToFile(target.string());
    EXPECT_EQ(Read(target), "Sensor_1;A\r\nSensor_2;A\r\nSensor_3;A\r\n");
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"run.csv"});

    // A new file gets the usual permissions, not those of a private
    // temporary file.
    const mode_t mask = umask(022);
    LongList(1).SaveToFile((folder / "new.csv").string());
    umask(mask);
    ASSERT_EQ(stat((folder / "new.csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(FileSavingTest, ALinkIsFollowedAndStaysALink) {
    fs::create_directories(folder / "real");
    Write(folder / "real" / "report.fim", "old\r\n");
    fs::create_symlink(folder / "real" / "report.fim", folder / "report.fim");
    LongList(1).SaveToFile((folder / "report.fim").string());
    EXPECT_TRUE(fs::is_symlink(folder / "report.fim"));
    EXPECT_EQ(Read(folder / "real" / "report.fim"), "Sensor_1;A\r\n");
}

TEST_F(FileSavingTest, TargetsThatCannotBeWritten) {
    const TextList list = LongList(2);
    struct Case {
        std::string path, message;
    };
    fs::create_directories(folder / "a-folder");
    const Case cases[] = {
        {(folder / "missing" / "x.csv").string(), "Cannot create file "},
        {(folder / "a-folder").string(), "Cannot create file "},
        {"/dev/full", "Cannot write file "},  // a device is written in place
    };
    for (const Case& c : cases) {
        if (c.path == "/dev/full" && !fs::exists(c.path)) continue;
        try {
            list.SaveToFile(c.path);
            ADD_FAILURE() << c.path;
        } catch (const PlatformError& failure) {
            EXPECT_EQ(failure.what(), c.message + c.path);
        }
    }
    if (fs::exists("/dev/full")) {
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"a-folder"});
}

TEST_F(FileSavingTest, AFileInAFolderThatTakesNoNewFilesIsRewrittenInPlace) {
    if (geteuid() == 0) GTEST_SKIP() << "folder permissions do not hold for root";
    const fs::path locked = folder / "locked";
    fs::create_directories(locked);
    Write(locked / "run.csv", "old\r\n");
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    LongList(1).SaveToFile((locked / "run.csv").string());
    EXPECT_EQ(Read(locked / "run.csv"), "Sensor_1;A\r\n");
    EXPECT_THROW(LongList(1).SaveToFile((locked / "new.csv").string()), PlatformError);
    chmod(locked.c_str(), 0755);
}

TEST_F(FileSavingTest, AWorkingFileIsWrittenInPlace) {
    const fs::path target = folder / "quarto.data";
    Write(target, "old\r\n");
    struct stat first {
    }, second{};
    ASSERT_EQ(stat(target.c_str(), &first), 0);
    LongList(2).SaveToFileInPlace(target.string());
    ASSERT_EQ(stat(target.c_str(), &second), 0);
    EXPECT_EQ(first.st_ino, second.st_ino);
    EXPECT_EQ(Read(target), "Sensor_1;A\r\nSensor_2;A\r\n");
}

// The kernel fails the writes part way, as on a device that fills up: the
// saver's files may not grow past a limit. Cut at the first byte, part way
// through the first buffer, at a buffer's end and one byte short of the end;
// a limit the whole file fits in is no failure.
TEST_F(FileSavingTest, WritesCutShortByTheFileSizeLimitKeepTheEarlierFile) {
    using testing::RunWithFileSizeLimit;
    const fs::path target = folder / "noise.fim";
    const std::string earlier = "the earlier good report\r\n";
    const TextList list = LongList(12000);
    const size_t size = static_cast<size_t>(list.Count()) * 12;  // "Sensor_n;A\r\n"
    ASSERT_GT(size, size_t{65536} * 2) << "more than one buffer is written";
    const auto save = [&] {
        try {
            list.SaveToFile(target.string());
            return std::string("saved");
        } catch (const PlatformError& failure) {
            return std::string(failure.what());
        }
    };
    for (const size_t limit : {size_t{0}, size_t{1}, size_t{4096}, size_t{65536}, size - 1}) {
        SCOPED_TRACE(limit);
        Write(target, earlier);
        const testing::LimitedRun run = RunWithFileSizeLimit(limit, save);
        ASSERT_TRUE(run.returned) << run.answer;
        EXPECT_EQ(run.answer, "Cannot write file " + target.string());
        const std::string after = Read(target);
        EXPECT_TRUE(after == earlier) << "the file now holds " << after.size() << " bytes";
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"noise.fim"});
    }
    const testing::LimitedRun whole = RunWithFileSizeLimit(size, save);
    EXPECT_EQ(whole.answer, "saved");
    EXPECT_EQ(Read(target).size(), size);
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"noise.fim"});
}

// A small file system that fills up for real. Making one needs the right to
// mount; elsewhere the test is skipped.
TEST_F(FileSavingTest, AFileSystemThatFillsUpKeepsTheEarlierFile) {
    const fs::path disk = folder / "disk";
    fs::create_directories(disk);
    if (mount("zemri-full", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    struct Unmount {
        fs::path at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};

    const fs::path target = disk / "noise.fim";
    const std::string earlier = "the earlier good report\r\n";
    Write(target, earlier);
    {
        // Fill what is left but a few KB.
        std::ofstream filler(disk / "filler", std::ios::binary);
        filler << std::string(48 * 1024, 'x');
    }
    try {
        LongList(2000).SaveToFile(target.string());  // about 24 KB
        FAIL() << "the save did not fail";
    } catch (const PlatformError& failure) {
        EXPECT_EQ(failure.what(), "Cannot write file " + target.string());
    }
    EXPECT_EQ(Read(target), earlier);
    EXPECT_EQ(Entries(disk), (std::vector<std::string>{"filler", "noise.fim"}));
}

}  // namespace
}  // namespace zemri
