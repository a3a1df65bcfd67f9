/*
 * Exercises the settings store through real files in temporary folders. The round-trip tests fill
 * one store, flush it and open a second one on the same folder, so that what they compare has
 * passed through the disk and not just through memory. fillSample and expectSample are a pair that
 * must change together; their generation number tells which flush a value came from. withCheck
 * builds files by hand, so that content errors reach the decoder behind a matching checksum. The
 * damage tests look at the load state, the files kept aside and the log.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Crc32.h"
#include "engine/LogCapture.h"
#include "engine/SettingsStore.h"
#include "tests/engine/TempFolder.h"

namespace {

using eng::SettingsStore;
namespace fs = std::filesystem;

// Puts one value of every type in a store, with keys and contents that need escaping.
void fillSample(SettingsStore& s, int generation) {
    // The bytes straddle the sign bit (0x7F, 0x80) and include zero, which would end a C string.
    // The last byte is the generation, so two flushes differ in a data value as well as in an
    // integer.
    const std::vector<uint8_t> blob = {0, 1, 0x7F, 0x80, 0xFF, static_cast<uint8_t>(generation)};
    s.setIntegerForKey("ptopm038zcqzbpk45lu", 1234 + generation);
    s.setIntegerForKey("min", INT32_MIN);
    s.setIntegerForKey("max", INT32_MAX);
    s.setBoolForKey("isBGMOn", true);
    s.setBoolForKey("off", false);
    // An entry takes one line with spaces between its parts, so the spaces, line break and percent
    // sign here have to be escaped to come back intact.
    s.setStringForKey("name with spaces %", "line 1\nline 2\t100% 한국어");
    s.setStringForKey("empty", "");
    s.setDataForKey("eb8so9wnnp66tmvlg68", blob.data(), blob.size());
    s.setDataForKey("no bytes", nullptr, 0);
}

// Passes only for the generation given to fillSample: generation 1 expects the integer 1235 and a
// last blob byte of 1.
void expectSample(const SettingsStore& s, int generation) {
    EXPECT_EQ(s.getIntegerForKey("ptopm038zcqzbpk45lu"), 1234 + generation);
    EXPECT_EQ(s.getIntegerForKey("min"), INT32_MIN);
    EXPECT_EQ(s.getIntegerForKey("max"), INT32_MAX);
    EXPECT_TRUE(s.getBoolForKey("isBGMOn"));
    // The default is the opposite of the stored value, so a lost key would read as true and fail.
    EXPECT_FALSE(s.getBoolForKey("off", true));
    EXPECT_EQ(s.getStringForKey("name with spaces %"), "line 1\nline 2\t100% 한국어");
    EXPECT_TRUE(s.hasKey("empty"));
    EXPECT_EQ(s.getStringForKey("empty", "x"), "");
    EXPECT_EQ(s.getDataForKey("eb8so9wnnp66tmvlg68"),
              (std::vector<uint8_t>{0, 1, 0x7F, 0x80, 0xFF, static_cast<uint8_t>(generation)}));
    // A missing key also reads as empty data, so its presence has to be checked separately.
    EXPECT_TRUE(s.hasKey("no bytes"));
    EXPECT_TRUE(s.getDataForKey("no bytes").empty());
}

// Wraps entry lines into a file with a correct header and check line.
std::string withCheck(const std::string& entries, std::size_t count) {
    // The checksum covers the header and the entries, but not the end line that carries it. The
    // count comes from the caller and is not worked out from the entries, which lets a test put a
    // wrong count under a right checksum.
    std::string body = "varnholt2-settings 1\n" + entries;
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", eng::crc32(body.data(), body.size()));
    return body + "end " + std::to_string(count) + " " + sum + "\n";
}

// The first store is gone before the second one opens, so the sample can come back only from the
// file. A folder without a settings file is a successful open with the state Fresh, not an error.
TEST(SettingsStoreTest, EveryTypeSurvivesFlushAndReopen) {
    TempFolder dir;
    {
        SettingsStore s("settings.txt");
        ASSERT_TRUE(s.open(dir.path()));
        EXPECT_EQ(s.loadState(), SettingsStore::LoadState::Fresh);
        fillSample(s, 0);
        ASSERT_TRUE(s.flush());
    }
    SettingsStore again("settings.txt");
    ASSERT_TRUE(again.open(dir.path()));
    EXPECT_EQ(again.loadState(), SettingsStore::LoadState::Loaded);
    expectSample(again, 0);
    // The file is plain text a person can read.
    std::string text = TempFolder::read(dir.file("settings.txt"));
    // A line holds a type letter, the key and the value. The blob 0, 1, 0x7F, 0x80, 0xFF and
    // generation 0 becomes 00017f80ff00, two lower-case digits per byte.
    EXPECT_NE(text.find("i ptopm038zcqzbpk45lu 1234\n"), std::string::npos);
    EXPECT_NE(text.find("b isBGMOn 1\n"), std::string::npos);
    EXPECT_NE(text.find("d eb8so9wnnp66tmvlg68 00017f80ff00\n"), std::string::npos);
}

// The example file of the README is one the store writes: it loads as it stands, and the
// store writes the same text back.
TEST(SettingsStoreTest, TheReadmesExampleIsWhatTheStoreWrites) {
    const fs::path readme = fs::path(VARNHOLT_SOURCE_ROOT) / "README.md";
    std::ifstream in(readme);
    ASSERT_TRUE(in) << readme;
    std::string example;
    bool inExample = false;
    // The example starts at its indented header and ends at the first line indented by less than
    // four spaces, so a blank line inside it would cut it short. getline drops the line break,
    // which is put back here.
    for (std::string line; std::getline(in, line);) {
        if (line == "    varnholt2-settings 1") inExample = true;
        if (!inExample) continue;
        if (line.rfind("    ", 0) != 0) break;
        example += line.substr(4) + "\n";
    }
    ASSERT_FALSE(example.empty());
    TempFolder dir;
    TempFolder::write(dir.file("settings.txt"), example);
    SettingsStore s("settings.txt");
    ASSERT_TRUE(s.open(dir.path()));
    EXPECT_EQ(s.loadState(), SettingsStore::LoadState::Loaded);
    EXPECT_EQ(s.getStringForKey("name"), "Player One");
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(TempFolder::read(dir.file("settings.txt")), example);
}

// The store is never opened: values can be set and read in memory before that. The text "5" is not
// converted to a number; a key of another type reads as the default, just as a missing key does.
TEST(SettingsStoreTest, MissingKeysAndOtherTypesReadAsDefaults) {
    SettingsStore s("settings.txt");
    s.setStringForKey("text", "5");
    s.setIntegerForKey("number", 7);
    EXPECT_EQ(s.getIntegerForKey("nothing"), 0);
    EXPECT_FALSE(s.getBoolForKey("nothing"));
    EXPECT_EQ(s.getStringForKey("nothing"), "");
    EXPECT_TRUE(s.getDataForKey("nothing").empty());
    EXPECT_EQ(s.getIntegerForKey("text"), 0);
    EXPECT_EQ(s.getStringForKey("number"), "");
    EXPECT_EQ(s.getIntegerForKey("nothing", 9), 9);
    s.deleteValueForKey("number");
    EXPECT_FALSE(s.hasKey("number"));
}

// Tries both sides of the key limit: kMaxKeyBytes is accepted, one byte more is refused. A refused
// value must leave no key behind.
TEST(SettingsStoreTest, OutOfBoundKeysAndValuesAreRefused) {
    SettingsStore s("settings.txt");
    eng::LogCapture log;
    EXPECT_FALSE(s.setIntegerForKey("", 1));
    EXPECT_FALSE(s.setIntegerForKey(std::string(SettingsStore::kMaxKeyBytes + 1, 'k'), 1));
    EXPECT_TRUE(s.setIntegerForKey(std::string(SettingsStore::kMaxKeyBytes, 'k'), 1));
    std::vector<uint8_t> big(SettingsStore::kMaxValueBytes + 1);
    EXPECT_FALSE(s.setDataForKey("big", big.data(), big.size()));
    EXPECT_FALSE(s.hasKey("big"));
    EXPECT_TRUE(log.contains("SettingsStore: refused"));
}

// Damage of every kind: the file is kept aside and the previous flush comes back.
TEST(SettingsStoreTest, DamagedFileIsKeptAsideAndLastGoodCopyUsed) {
    struct Case {
        const char* what;
        std::string (*damage)(const std::string& good);
    };
    // The lost last byte is the line break after the checksum, and that alone counts as damage.
    // The garbage string states its length, 22. The flipped byte turns 1235, the second sample's
    // integer, into 9235, which is still a valid number, so the checksum has to catch it.
    const Case cases[] = {
        {"truncated", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
        {"last byte lost", [](const std::string& g) { return g.substr(0, g.size() - 1); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"garbage", [](const std::string&) { return std::string("\x01\xFFnot a settings file\n", 22); }},
        {"one byte flipped",
         [](const std::string& g) {
             std::string d = g;
             d[d.find("1235")] = '9';
             return d;
         }},
        {"trailing junk", [](const std::string& g) { return g + "i extra 1\n"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        {
            SettingsStore s("settings.txt");
            ASSERT_TRUE(s.open(dir.path()));
            fillSample(s, 0);
            ASSERT_TRUE(s.flush());
            fillSample(s, 1);
            ASSERT_TRUE(s.flush());  // the first flush is now the backup
        }
        const std::string damaged = c.damage(TempFolder::read(dir.file("settings.txt")));
        TempFolder::write(dir.file("settings.txt"), damaged);

        eng::LogCapture log;
        SettingsStore s("settings.txt");
        ASSERT_TRUE(s.open(dir.path()));
        EXPECT_EQ(s.loadState(), SettingsStore::LoadState::FromBackup);
        // The damaged file held generation 1, so generation 0 shows that the values come from the
        // backup.
        expectSample(s, 0);
        EXPECT_EQ(TempFolder::read(dir.file("settings.txt.damaged.1")), damaged);
        // The damaged file was moved, not copied; there is no settings file until the next flush.
        EXPECT_FALSE(fs::exists(dir.file("settings.txt")));
        EXPECT_TRUE(log.contains("is damaged; kept as"));
        EXPECT_TRUE(log.contains("started from the last good copy"));

        // The next flush keeps the good backup and writes a good file again.
        s.setIntegerForKey("after", 1);
        ASSERT_TRUE(s.flush());
        SettingsStore reread("settings.txt");
        ASSERT_TRUE(reread.open(dir.path()));
        EXPECT_EQ(reread.loadState(), SettingsStore::LoadState::Loaded);
        EXPECT_EQ(reread.getIntegerForKey("after"), 1);
    }
}

// Files whose check line is right but whose content breaks the format or its bounds.
TEST(SettingsStoreTest, WellSummedButInvalidContentIsDamage) {
    // Among the cases, 2147483648 is one above INT32_MAX, abc has an odd number of digits, %4
    // lacks its second digit, and two spaces after the i leave the key empty. The duplicate key
    // case states the right count of 2, so that the repeated key is what gets refused.
    const std::string longKey(SettingsStore::kMaxKeyBytes + 1, 'k');
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"key too long", withCheck("i " + longKey + " 1\n", 1)},
        {"integer out of range", withCheck("i k 2147483648\n", 1)},
        {"integer with junk", withCheck("i k 12x\n", 1)},
        {"boolean not 0 or 1", withCheck("b k 2\n", 1)},
        {"odd hex", withCheck("d k abc\n", 1)},
        {"bad hex", withCheck("d k zz\n", 1)},
        {"bad escape", withCheck("s k %4\n", 1)},
        {"unknown type", withCheck("x k 1\n", 1)},
        {"empty key", withCheck("i  1\n", 1)},
        {"duplicate key", withCheck("i k 1\ni k 2\n", 2)},
        {"count too small", withCheck("i a 1\ni b 2\n", 1)},
        {"count too large", withCheck("i a 1\n", 2)},
        {"count beyond the bound", withCheck("", SettingsStore::kMaxEntries + 1)},
        {"wrong header", "varnholt2-settings 2\nend 0 00000000\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsStore::Values values;
        EXPECT_FALSE(SettingsStore::decode(c.file, values));
        // A failed decode must not leave the entries it read before the error in the output.
        EXPECT_TRUE(values.empty());
    }
    // A valid file from the same helper shows that the refusals above are not caused by withCheck
    // itself.
    SettingsStore::Values values;
    EXPECT_TRUE(SettingsStore::decode(withCheck("i k -5\ns t a%20b\n", 2), values));
    EXPECT_EQ(values.at("t").bytes, "a b");
}

// The backup is checked like the main file, and both are kept aside under their own names. The
// open still succeeds, with no values.
TEST(SettingsStoreTest, DamagedFileWithoutBackupStartsEmpty) {
    TempFolder dir;
    TempFolder::write(dir.file("settings.txt"), "garbage");
    TempFolder::write(dir.file("settings.txt.bak"), "more garbage");
    eng::LogCapture log;
    SettingsStore s("settings.txt");
    ASSERT_TRUE(s.open(dir.path()));
    EXPECT_EQ(s.loadState(), SettingsStore::LoadState::DamagedStartedEmpty);
    EXPECT_FALSE(s.hasKey("anything"));
    EXPECT_EQ(TempFolder::read(dir.file("settings.txt.damaged.1")), "garbage");
    EXPECT_EQ(TempFolder::read(dir.file("settings.txt.bak.damaged.1")), "more garbage");
    EXPECT_TRUE(log.contains("starting empty"));
}

TEST(SettingsStoreTest, FailuresToOpenOrWriteAreReported) {
    TempFolder dir;
    eng::LogCapture log;
    SettingsStore s("settings.txt");
    EXPECT_FALSE(s.flush());  // not open yet

    TempFolder::write(dir.file("plain-file"), "x");
    // A plain file cannot serve as the store's folder, nor can a folder be created below it. The
    // store stays unopened, so the flush after these two calls fails.
    EXPECT_FALSE(s.open(dir.file("plain-file")));
    EXPECT_FALSE(s.open(dir.file("plain-file") + "/below"));
    EXPECT_FALSE(s.flush());

    // The store file itself is a folder: unreadable, so the store does not open.
    fs::create_directory(dir.file("settings.txt"));
    EXPECT_FALSE(s.open(dir.path()));
    fs::remove(dir.file("settings.txt"));

    // The new file cannot be created: the flush fails and the old file stays.
    ASSERT_TRUE(s.open(dir.path()));
    s.setIntegerForKey("k", 1);
    ASSERT_TRUE(s.flush());
    // A folder with the temporary file's name blocks the writing before settings.txt is replaced.
    fs::create_directory(dir.file("settings.txt.tmp"));
    s.setIntegerForKey("k", 2);
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(log.contains("was not written"));
    fs::remove(dir.file("settings.txt.tmp"));
    // The first store still holds 2 in memory, so a new one has to read what the disk kept.
    SettingsStore reread("settings.txt");
    ASSERT_TRUE(reread.open(dir.path()));
    EXPECT_EQ(reread.getIntegerForKey("k"), 1);

    // The folder vanished under an open store.
    fs::remove_all(dir.path());
    TempFolder::write(dir.path(), "now a file");
    EXPECT_FALSE(s.flush());
    fs::remove(dir.path());
}

TEST(SettingsStoreTest, DefaultFolderFollowsXdgDataHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The value is copied because a later setenv may invalidate the pointer. After that the
    // pointer only tells whether the variable was set at all.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    SettingsStore::setFolderName("");
    EXPECT_EQ(SettingsStore::defaultFolder(), "") << "no folder before the application names it";
    SettingsStore::setFolderName("varnholt2");
    EXPECT_EQ(SettingsStore::defaultFolder(), "/data/home/varnholt2");
    // A relative path is passed over, and the folder is then built from HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(SettingsStore::defaultFolder(), "/home/player/.local/share/varnholt2");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SettingsStore::defaultFolder(), "/home/player/.local/share/varnholt2");
    unsetenv("HOME");
    EXPECT_EQ(SettingsStore::defaultFolder(), "");
    // Both variables are unset at this point, so one that was missing at the start stays missing.
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

TEST(SettingsStoreTest, OpenCreatesMissingFolders) {
    TempFolder dir;
    SettingsStore s("settings.txt");
    ASSERT_TRUE(s.open(dir.file("a/b/varnholt2")));
    s.setBoolForKey("b", true);
    EXPECT_TRUE(s.flush());
    EXPECT_TRUE(fs::is_regular_file(dir.file("a/b/varnholt2/settings.txt")));
}

}  // namespace
