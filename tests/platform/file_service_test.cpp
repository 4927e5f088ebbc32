#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "platform/file_service.h"
#include "support/temp_folder.h"

namespace lumetra::testing {
namespace {

class FileService : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(FileService, ReadsAWholeFile)
{
    const std::string path = folder.write("a.bin", std::string("ab\0cd", 5));
    const FileContent content = read_whole_file(path);
    EXPECT_FALSE(content.error);
    EXPECT_EQ(content.bytes, std::string("ab\0cd", 5));
}

TEST_F(FileService, ReportsTheSystemsErrorNumberAndText)
{
    const FileContent missing = read_whole_file(folder.path("none.lmt"));
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->number, ENOENT);
    EXPECT_EQ(missing.error->description, "No such file or directory");

    const FileContent a_folder = read_whole_file(folder.path());
    ASSERT_TRUE(a_folder.error);
    EXPECT_EQ(a_folder.error->number, EISDIR);
}

TEST_F(FileService, ReplacesAFileWithExactlyTheNewBytes)
{
    const std::string path = folder.write("p.lmt", std::string(500, 'x'));
    EXPECT_FALSE(write_file_atomically(path, "short"));
    EXPECT_EQ(folder.read("p.lmt"), "short");
    EXPECT_FALSE(write_file_atomically(folder.path("new"), "created"));
    EXPECT_EQ(folder.read("new"), "created");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"new", "p.lmt"}));
}

TEST_F(FileService, AFailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    const std::string path = folder.write("p.lmt", "old bytes");
    ::mkdir(folder.path("sub").c_str(), 0755);

    const auto into_folder = write_file_atomically(folder.path("sub"), "new");
    ASSERT_TRUE(into_folder);
    EXPECT_EQ(into_folder->number, EISDIR);
    const auto no_folder = write_file_atomically(folder.path("missing/p.lmt"), "new");
    ASSERT_TRUE(no_folder);
    EXPECT_EQ(no_folder->number, ENOENT);

    // A write that fails part-way: the file-size limit stops it.
    struct rlimit old_limit {};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_limit;
    small.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const auto too_big = write_file_atomically(path, "new bytes, longer than the limit");
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    ASSERT_TRUE(too_big);
    EXPECT_EQ(too_big->number, EFBIG);

    EXPECT_EQ(folder.read("p.lmt"), "old bytes");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"p.lmt", "sub"}));
}

TEST_F(FileService, AReadOnlyFolderKeepsItsFile)
{
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    ::mkdir(folder.path("ro").c_str(), 0755);
    const std::string path = folder.write("ro/p.lmt", "old");
    ::chmod(folder.path("ro").c_str(), 0555);
    const auto error = write_file_atomically(path, "new");
    ::chmod(folder.path("ro").c_str(), 0755);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, EACCES);
    EXPECT_EQ(folder.read("ro/p.lmt"), "old");
}

TEST(FileTitle, IsTheNameWithoutItsFolder)
{
    EXPECT_EQ(file_title_of("/home/a/plan.lmt"), "plan.lmt");
    EXPECT_EQ(file_title_of("plan"), "plan");
}

}  // namespace
}  // namespace lumetra::testing
