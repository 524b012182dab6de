/*
 * Runs the script reader over texts held in memory, and in one test over a file. The reader keeps
 * its state in globals: the buffer, the read position, the line number, the last word in token and
 * the last rest of a line in name. Script points these at its own bytes, and the tests then call
 * the reader and look at the globals. A new word overwrites the one before, so a test checks token
 * before it reads on.
 */
#include "base/script.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/zone.h"
#include "support/fatal.h"
#include "support/test_archive.h"

namespace zorv {
namespace {

// Makes `text` the current script, as the error printer does with its message.
class Script {
public:
    // The globals point into bytes, so a Script must outlive the reads made from it. The text gets
    // no terminating zero; scriptend_p marks its end.
    explicit Script(std::string text) : bytes(text.begin(), text.end()) {
        scriptbuffer = bytes.data();
        script_p = scriptbuffer;
        scriptend_p = scriptbuffer + bytes.size();
        scriptline = 1;
        endofscript = false;
        // Without this, a word pushed back by an earlier test could be handed out first.
        tokenready = false;
        std::strcpy(scriptfilename, "test.scr");
    }

    // Every word up to the end of the script.
    std::vector<std::string> Words() {
        std::vector<std::string> words;
        for (;;) {
            GetToken(true);
            // The end of the script is told by this flag, not by an empty word, so it is tested
            // before token is used.
            if (endofscript) return words;
            words.emplace_back(token);
        }
    }

private:
    std::vector<char> bytes;
};

TEST(GetToken, SplitsOnBlanksLineEndsAndComments) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"a b ;c\nd", {"a", "b", "d"}}, {"  one\r\ntwo\t three  ", {"one", "two", "three"}},
        {"x;y\nz", {"x", "z"}},      // a comment ends a word
        {"a\xC3\xA9z", {"a", "z"}},  // bytes of 128 and above are blanks
        {"; only a comment", {}},       {"", {}},
    };
    for (const Case& c : cases) {
        Script script(c.text);
        EXPECT_EQ(script.Words(), c.words) << c.text;
        EXPECT_TRUE(endofscript);
    }
}

TEST(GetToken, CountsLineFeedsButNotThoseEndingComments) {
    Script script("a\n\nb\n; one\n; two\nc");
    GetToken(true);
    GetToken(true);
    EXPECT_STREQ(token, "b");
    EXPECT_EQ(scriptline, 3);
    GetToken(true);
    EXPECT_STREQ(token, "c");
    EXPECT_EQ(scriptline, 4);
}

TEST(GetToken, WithoutCrossingLinesAWordMustFollowOnTheLine) {
    {
        Script script("a b ;c\nd");
        GetToken(false);
        GetToken(false);
        EXPECT_STREQ(token, "b");
        EXPECT_FATAL(GetToken(false), "Line 1 is incomplete.in file test.scr");
    }
    {
        Script script("; one\n; two\nword\nnext");
        GetToken(true);
        EXPECT_STREQ(token, "word");
        EXPECT_FATAL(GetToken(false), "Line 1 is incomplete.in file test.scr");
    }
    {
        Script script("last   ");
        GetToken(false);
        // Running out of script counts like a line end here: with false, both are fatal.
        EXPECT_FATAL(GetToken(false), "Line 1 is incomplete");
    }
}

TEST(GetToken, TakesWordsOfUpTo127Characters) {
    // One of the MAXTOKEN characters is kept for the terminating zero.
    const std::string longest(MAXTOKEN - 1, 'w');
    {
        Script script("a " + longest);
        GetToken(true);
        GetToken(true);
        EXPECT_EQ(token, longest);
    }
    {
        Script script(longest + "w");
        EXPECT_FATAL(GetToken(true), "Token too large on line 1.in file test.scr");
    }
    {
        Script script("\n" + longest + "w next");
        EXPECT_FATAL(GetToken(true), "Token too large on line 2");
    }
}

TEST(GetTokenEOL, ReadsTheRestOfTheLineFromItsFirstWord) {
    Script script("  Name = Big Bob ; not a comment\r\nnext");
    GetTokenEOL(true);
    // Once the text has begun, a semicolon belongs to it; the carriage return is what ends it.
    EXPECT_STREQ(name, "Name = Big Bob ; not a comment");
    GetToken(true);
    EXPECT_STREQ(token, "next");
}

TEST(GetTokenEOL, SkipsCommentLinesAndStopsAtHighBytes) {
    // The literal is split because a hex escape takes in every hex digit that follows, and the B
    // of Bob is one.
    Script script(
        "; note\n\tBig\xC3\xA9"
        "Bob");
    GetTokenEOL(true);
    EXPECT_STREQ(name, "Big");
}

TEST(GetTokenEOL, TakesStringsOfUpTo255Characters) {
    const std::string longest(MAXNAME - 1, 'n');
    {
        Script script(longest);
        GetTokenEOL(true);
        EXPECT_EQ(name, longest);
    }
    {
        Script script("x\n" + longest + "n");
        GetToken(true);
        EXPECT_FATAL(GetTokenEOL(true), "Name too large on line 2.in file test.scr");
    }
}

TEST(UnGetToken, TheNextReadReturnsTheSameWordWithoutMoving) {
    Script script("first second");
    GetToken(true);
    UnGetToken();
    GetToken(false);
    EXPECT_STREQ(token, "first");
    GetToken(false);
    EXPECT_STREQ(token, "second");
}

TEST(TokenAvailable, LooksOnlyAtTheRestOfTheCurrentLine) {
    struct Case {
        const char* text;
        bool available;
    };
    const Case cases[] = {
        {"a b", true},
        {"a   ; comment\nb", false},
        {"a  \r\nb", false},
        {"a   ", false},
    };
    for (const Case& c : cases) {
        Script script(c.text);
        GetToken(true);
        EXPECT_EQ(TokenAvailable(), c.available) << c.text;
        const char* before = script_p;
        TokenAvailable();
        EXPECT_EQ(script_p, before);
    }
}

TEST(LoadScriptFile, MakesTheFileTheCurrentScriptAndNamesItInErrors) {
    quiet = true;
    Z_Init(50000, 1000000);
    test::TempDir dir;
    const std::string text = "Version 14\n; comment\nName  Big Bob";
    const std::string path = dir.Write("setup.zor", std::vector<uint8_t>(text.begin(), text.end()));
    Script leftover("stale words\n\n\n");
    GetToken(true);
    // Leaves a pushed-back word pending, so reading Version first shows that loading drops it.
    UnGetToken();

    LoadScriptFile(path.c_str());
    EXPECT_STREQ(scriptfilename, path.c_str());
    EXPECT_EQ(scriptline, 1);
    GetToken(true);
    EXPECT_STREQ(token, "Version");
    GetToken(false);
    EXPECT_STREQ(token, "14");
    GetToken(true);
    GetTokenEOL(false);
    EXPECT_STREQ(name, "Big Bob");
    EXPECT_EQ(scriptline, 2);
    EXPECT_FATAL(GetToken(false), "Line 2 is incomplete.in file .*setup.zor");
    // The loader's buffer comes from the zone, which is why Z_Init ran first and why the block is
    // given back here.
    Z_Free(scriptbuffer);
}

}  // namespace
}  // namespace zorv
