/*
 * Checks the file layer, the path helpers and the DOS-style calls against real files. The fixture
 * gives each of its tests an empty working directory, so relative names reach only what that test
 * has put there. Failures that end the program run as death tests in child processes, whose memory
 * changes and resource limits do not reach the parent, while changes on disk do. The path and DOS
 * tests that need no files use no fixture.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/dos.h"
#include "base/errors.h"
#include "base/zone.h"
#include "support/fatal.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;

// Each test runs in a fresh directory of its own.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zorv-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        previous = fs::current_path();
        fs::current_path(dir);
        quiet = true;
        // The zone is set up once per process and shared by the tests after that; LoadFile's
        // blocks are released to it with Z_Free.
        if (!zonememorystarted) Z_Init(50000, 1000000);
    }
    void TearDown() override {
        // Leaves the directory before deleting it, so that the process is not left in a directory
        // that is gone.
        fs::current_path(previous);
        fs::remove_all(dir);
    }

    static void Put(const std::string& path, const std::string& text) {
        // A bare name has an empty parent path, which cannot be created, so "." takes its place.
        fs::create_directories(fs::path(path).parent_path().empty() ? "."
                                                                    : fs::path(path).parent_path());
        // The stream is a temporary: it is flushed and closed at the end of this statement, and
        // the file can be read at once.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Get(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // FixFilePath changes the text in place, so it gets a writable copy with room for a full path.
    static std::string Repaired(const char* path) {
        char buffer[PATH_BUFFER];
        std::snprintf(buffer, sizeof(buffer), "%s", path);
        FixFilePath(buffer);
        return buffer;
    }

    fs::path dir, previous;
};

TEST_F(FilesTest, RepairGivesEachComponentTheCaseOnDisk) {
    Put("DATA/maps/X.ZVL", "level");
    Put("Config.Zor", "cfg");
    struct Case {
        const char* asked;
        const char* found;
    };
    // Backslashes become slashes and each component takes the spelling found on disk. From the
    // first component that does not exist the rest stays as asked: "data/none/x.zvl" becomes
    // "DATA/none/x.zvl".
    for (Case c : {Case{"data\\Maps\\x.zvl", "DATA/maps/X.ZVL"}, Case{"data/", "DATA/"},
                   Case{"data/none/x.zvl", "DATA/none/x.zvl"}, Case{"config.zor", "Config.Zor"},
                   Case{"./CONFIG.ZOR", "./Config.Zor"}}) {
        EXPECT_EQ(Repaired(c.asked), c.found) << c.asked;
    }
    std::string absolute = (dir / "data/maps/x.zvl").string();
    EXPECT_EQ(Repaired(absolute.c_str()), (dir / "DATA/maps/X.ZVL").string());

    // Opening repairs the name as well, since the file on disk is Config.Zor. The zeroed fourth
    // byte of `text` ends the three bytes read.
    int handle = SafeOpenRead("config.zor");
    char text[4] = {};
    SafeRead(handle, text, 3);
    close(handle);
    EXPECT_STREQ(text, "cfg");
}

TEST_F(FilesTest, LoadAndSaveWholeFilesInPieces) {
    // 70,000 bytes are more than a 16-bit count can express.
    std::vector<uint8_t> bytes(70000);
    for (size_t i = 0; i < bytes.size(); i++) bytes[i] = static_cast<uint8_t>(i * 31);
    SaveFile("big.bin", bytes.data(), static_cast<int32_t>(bytes.size()));

    void* loaded = nullptr;
    ASSERT_EQ(LoadFile("BIG.BIN", &loaded), 70000);
    EXPECT_EQ(std::memcmp(loaded, bytes.data(), bytes.size()), 0);
    Z_Free(loaded);

    Put("empty", "");
    // An empty file still yields a block, of size 0, that the caller has to free.
    ASSERT_EQ(LoadFile("empty", &loaded), 0);
    EXPECT_EQ(Z_GetSize(loaded), 0);
    Z_Free(loaded);
}

TEST_F(FilesTest, SavingReplacesTheOldFileOnlyWhenTheNewOneIsWhole) {
    Put("zorvgam0.zor", "old game");
    SaveFile("zorvgam0.zor", "new", 3);
    EXPECT_EQ(Get("zorvgam0.zor"), "new");
    EXPECT_FALSE(fs::exists("zorvgam0.zor.tmp"));

    // A file limit makes the write fail half-way, in a child process of its own.
    std::string big(70000, 'x');
    // Going over RLIMIT_FSIZE raises SIGXFSZ, which would kill the process; with the signal
    // ignored, the write fails with an error instead. The first 1,000 of 70,000 bytes fit, hence
    // the 69,000 in the message.
    auto limited = [] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    EXPECT_FATAL((limited(), SaveFile("zorvgam0.zor", big.data(), 70000)),
                 "^File write failure writing 69000 bytes ");
    EXPECT_EXIT(
        {
            limited();
            ReplacingFile out;
            bool refused = out.Open("zorvgam0.zor") && !out.Write(big.data(), big.size()) &&
                           !out.Commit() && !out.Failure().empty();
            _exit(refused ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Get("zorvgam0.zor"), "new");
    EXPECT_FALSE(fs::exists("zorvgam0.zor.tmp"));

    // Dropping a writer before it commits leaves the old file as it was.
    {
        ReplacingFile out;
        ASSERT_TRUE(out.Open("zorvgam0.zor"));
        ASSERT_TRUE(out.WriteString("half"));
    }
    EXPECT_EQ(Get("zorvgam0.zor"), "new");
    EXPECT_FALSE(fs::exists("zorvgam0.zor.tmp"));

    // A directory sitting on the temporary name makes Open fail. Write and Commit on the unopened
    // writer then report failure too.
    fs::create_directory("blocked.tmp");
    ReplacingFile out;
    EXPECT_FALSE(out.Open("blocked"));
    EXPECT_FALSE(out.Write("x", 1));
    EXPECT_FALSE(out.Commit());
}

TEST_F(FilesTest, FailuresAreFatalAndSayWhy) {
    Put("short", "12345");
    EXPECT_FATAL(SafeOpenRead("missing"), "^Error opening missing: No such file or directory ");
    EXPECT_FATAL(SafeOpenAppend("nodir/x"),
                 "^Error opening for append nodir/x: No such file or directory ");
    // The file gives 5 of the 10 bytes, and the message counts those still wanted.
    EXPECT_FATAL(
        {
            char buffer[10];
            SafeRead(SafeOpenRead("short"), buffer, 10);
        },
        "^File read failure reading 5 bytes ");
    // The null destination is not reached, because opening fails first.
    EXPECT_FATAL(LoadFile("nodir/x", nullptr), "^Error opening nodir/x");
    EXPECT_FATAL(SaveFile("nodir/x", "x", 1), "^Error opening nodir/x: No such file or directory ");
    EXPECT_EXIT(filelength(-1), ::testing::ExitedWithCode(1), "^filelength: Bad file descriptor");
}

TEST_F(FilesTest, AppendingKeepsWhatIsThere) {
    Put("log", "one ");
    int handle = SafeOpenAppend("log");
    SafeWriteString(handle, "two");
    close(handle);
    handle = SafeOpenWrite("fresh");
    SafeWrite(handle, "abc", 3);
    EXPECT_EQ(filelength(handle), 3);
    close(handle);
    // Nothing but the characters is written: a terminator after "two" would show up in this
    // comparison.
    EXPECT_EQ(Get("log"), "one two");
    // The mask keeps only the permission bits. A new file is readable and writable by its owner
    // alone.
    EXPECT_EQ(fs::status("fresh").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, SearchMatchesQuestionMarksAndCaseButNotLength) {
    // A question mark stands for exactly one character, so zorvgam10 is too long, and zorvgam5 has
    // another extension.
    for (const char* name : {"ZORVGAM3.ZOR", "zorvgam4.zor", "zorvgam10.zor", "zorvgam5.zvl"})
        Put(name, "");
    // Directory order is not fixed, so the names are compared as a set.
    std::set<std::string> found;
    find_t search;
    for (unsigned done = _dos_findfirst("zorvgam?.zor", 0, &search); done == 0;
         done = _dos_findnext(&search))
        found.insert(search.name);
    EXPECT_EQ(found, (std::set<std::string>{"ZORVGAM3.ZOR", "zorvgam4.zor"}));
    // Reaching the end closes the directory and clears the pointer, and a further call simply
    // reports the end again.
    EXPECT_EQ(search.dir, nullptr);
    EXPECT_EQ(_dos_findnext(&search), 1u);

    Put("Saves/zorvgam7.zor", "");
    ASSERT_EQ(_dos_findfirst("saves/ZORVGAM?.ZOR", 0, &search), 0u);
    // The result is the bare name, without the directory that was searched.
    EXPECT_STREQ(search.name, "zorvgam7.zor");
    EXPECT_EQ(_dos_findfirst("nowhere/x", 0, &search), 1u);
    EXPECT_EQ(_dos_findfirst(std::string(260, 'a').c_str(), 0, &search), 1u);
    EXPECT_FATAL((_dos_findfirst("zorvgam*.zor", 0, &search)), "^Unexpected wildcard! ");
}

TEST(PathTest, NumbersAreDecimalUnlessMarkedHexadecimal) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // Only "$" and a small "0x" mark hexadecimal; "0X1F" is read as decimal and stops at the X,
    // giving 0. Eight hexadecimal digits fill all 32 bits, so $ffffffff comes out as -1.
    for (Case c : {Case{"$1F", 31}, Case{"0x1f", 31}, Case{"0X1F", 0}, Case{"12abc", 12},
                   Case{"-40", -40}, Case{"$ffffffff", -1}}) {
        EXPECT_EQ(ParseNum(c.text), c.value) << c.text;
    }
    EXPECT_EQ(ParseHex("DeadBeef"), 0xdeadbeefu);
    EXPECT_FATAL(ParseHex("1G"), "^Bad hex number: 1G ");
}

TEST(PathTest, BuildsAndTakesApartPaths) {
    char path[PATH_BUFFER];
    GetPathFromEnvironment(path, "/nonexistent/dir", "f.zor");
    EXPECT_STREQ(path, "/nonexistent/dir/f.zor");
    GetPathFromEnvironment(path, "./", "f.zor");
    EXPECT_STREQ(path, "./f.zor");
    GetPathFromEnvironment(path, nullptr, "f.zor");
    EXPECT_STREQ(path, "f.zor");

    struct Case {
        const char* path;
        const char* extended;
    };
    // A dot counts as an extension only inside the last component and not as its first character,
    // so both "levels.d/name" and ".name" get the default.
    for (Case c : {Case{"levels.d/name", "levels.d/name.zvl"}, Case{"name.x", "name.x"},
                   Case{".name", ".name.zvl"}}) {
        std::snprintf(path, sizeof(path), "%s", c.path);
        DefaultExtension(path, ".zvl");
        EXPECT_STREQ(path, c.extended) << c.path;
    }
    std::snprintf(path, sizeof(path), "maps/a.zvl");
    DefaultPath(path, "/home/");
    EXPECT_STREQ(path, "/home/maps/a.zvl");
    // The path now starts with a slash, so it is left alone.
    DefaultPath(path, "/elsewhere/");
    EXPECT_STREQ(path, "/home/maps/a.zvl");

    // The base fills exactly 8 bytes in capitals, padded with zeros, and a base of 8 letters has
    // no terminator. That is why the checks give the length. The name is cut at its first dot.
    char base[8];
    ExtractFileBase("dir/abc.def.ghi", base);
    EXPECT_EQ(std::string(base, 8), std::string("ABC\0\0\0\0\0", 8));
    ExtractFileBase("remote12.zvs", base);
    EXPECT_EQ(std::string(base, 8), "REMOTE12");
    EXPECT_FATAL(ExtractFileBase("dir/abcdefghi.x", base),
                 "^Filename base of dir/abcdefghi.x >8 chars ");

    char dir[16];
    // Copies one component without its leading backslash and returns the place where the next call
    // goes on.
    const char* rest = UL_GetPath("\\games\\zorv", dir);
    EXPECT_STREQ(dir, "games");
    UL_GetPath(rest, dir);
    EXPECT_STREQ(dir, "zorv");
    EXPECT_FATAL(UL_GetPath("\\toolongname", dir),
                 "^ERROR : Directory name can only be 8 characters long. ");
}

TEST(PathTest, MotorolaOrderSwapsBytes) {
    // Only the low two bytes change places; the upper half, 0x1234, stays.
    EXPECT_EQ(MotoShort(0x12345678), 0x12347856);
    EXPECT_EQ(MotoLong(0x12345678), 0x78563412);
    // The top bit is set here, so a sign carried along by a right shift would spoil the low bytes.
    EXPECT_EQ(MotoLong(static_cast<int32_t>(0x80000001u)), 0x01000080);
}

TEST(DosTest, IntegersBecomeDecimalOrHexadecimalText) {
    char text[16] = "unchanged";
    EXPECT_STREQ(ultoa(255, text, 16), "ff");
    EXPECT_STREQ(itoa(-1, text, 16), "ffffffff");
    EXPECT_STREQ(ltoa(-1234, text, 10), "-1234");
    EXPECT_STREQ(ultoa(4000000000u, text, 10), "4000000000");
    testing::internal::CaptureStderr();
    // Base 2 is not supported: the call reports a stub and leaves the buffer with the text of the
    // conversion before it.
    EXPECT_STREQ(itoa(5, text, 2), "4000000000");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("STUB: itoa at dos, line "),
              std::string::npos);

    char word[] = "MiXed";
    EXPECT_STREQ(strupr(word), "MIXED");
    EXPECT_STREQ(strlwr(word), "mixed");
}

TEST(DosTest, TextAttributesBecomeConsoleColours) {
    struct Case {
        uint8_t attribute;
        const char* sequence;
    };
    // The low three bits are the text colour, bit 3 makes it bright, bits 4 to 6 are the
    // background and bit 7 blinks. DOS and ANSI number red and blue the other way round: in 0x1F
    // background 1 becomes 44, and in 0x8C colour 4 becomes 31.
    for (Case c : {Case{0x1F, "\33[1;25;37m\33[44m"}, Case{0x8C, "\33[1;5;31m\33[40m"},
                   Case{0x07, "\33[0;25;37m\33[40m"}}) {
        testing::internal::CaptureStdout();
        put_dos2ansi(c.attribute);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.sequence) << int(c.attribute);
    }
}

TEST(DosTest, TodayComesFromTheLocalCalendar) {
    dosdate_t date;
    _dos_getdate(&date);
    time_t now = time(nullptr);
    tm local;
    localtime_r(&now, &local);
    EXPECT_EQ(date.year, static_cast<uint32_t>(local.tm_year + 1900));
    // tm counts months from 0, while the DOS date counts from 1.
    EXPECT_EQ(date.month, local.tm_mon + 1);
    EXPECT_EQ(date.dayofweek, local.tm_wday);
}

TEST(DosTest, CrashNoticeEndsWithFailure) {
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            crash_print(SIGSEGV);
        },
        ::testing::ExitedWithCode(1),
        "^OH NO OH NO ZORV CRASHED!\nHere is where:\nStack dump not implemented.\n$");
}

}  // namespace
}  // namespace zorv
