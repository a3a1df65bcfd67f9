/*
 * Checks how command-line arguments become a GameOptions. A helper puts a program path in front of
 * the arguments and hands them to GameOptions::parse. One test feeds accepted values and reads the
 * fields back, the other feeds refused command lines and wants false plus a message. The accepted
 * cases reuse one GameOptions from call to call, while each refused case starts with a new one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "desktop/GameOptions.h"

namespace {

// Takes the vector by value so that the path can go in at index 0, where argv holds the program's
// name; `{}` therefore gives a count of 1. Only pointers are passed, so strings behind c_str()
// must outlive the call. No null pointer ends the array, so the count alone marks its end.
bool parse(std::vector<const char*> args, GameOptions& o, std::string& error) {
    args.insert(args.begin(), "build/desktop/varnholt2");
    return GameOptions::parse(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(GameOptionsTest, EngineGameAndHostOptionsTogether) {
    GameOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_EQ(o.programName, "varnholt2");
    EXPECT_TRUE(o.dataDir.empty());
    EXPECT_TRUE(o.resDir.empty());
    EXPECT_FALSE(o.offline);
    // This field is tested as a bool here and dereferenced below, so false means that no port was
    // given.
    EXPECT_FALSE(o.versusPort);
    EXPECT_FALSE(o.adPlaceholder);
    EXPECT_FALSE(o.storeVersion);
    EXPECT_FALSE(o.bugRewardReply);
    EXPECT_FALSE(o.dumpSave);
    EXPECT_FALSE(o.effectsGallery);
    EXPECT_FALSE(o.startMode);

    ASSERT_TRUE(parse({"--headless", "--frames", "300", "--data", "/tmp/d", "--res", "assets", "--offline", "--versus-port",
                       "65535", "--ad-placeholder", "--store-version", "2.1.0-rc_1", "--bug-reward-reply", "player 1/A~",
                       "--dump-save", "--effects-gallery"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.frames, 300u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.resDir, "assets");
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(*o.versusPort, 65535);
    EXPECT_TRUE(o.adPlaceholder);
    EXPECT_EQ(*o.storeVersion, "2.1.0-rc_1");
    EXPECT_EQ(*o.bugRewardReply, "player 1/A~");
    EXPECT_TRUE(o.dumpSave);
    EXPECT_TRUE(o.effectsGallery);
    // 256 characters are still accepted; the other test refuses 257.
    const std::string longest(256, 'x');
    ASSERT_TRUE(parse({"--bug-reward-reply", longest.c_str()}, o, error)) << error;
    EXPECT_EQ(*o.bugRewardReply, longest);
    // An empty reply counts as a given value, unlike an empty --data, --res or --store-version.
    ASSERT_TRUE(parse({"--bug-reward-reply", ""}, o, error)) << error;
    EXPECT_EQ(*o.bugRewardReply, "");
    const std::pair<const char*, BtType> modes[] = {{"campaign", BtType::Lane}, {"duel", BtType::Duel}, {"party", BtType::Party}};
    for (const auto& [name, type] : modes) {
        ASSERT_TRUE(parse({"--mode", name}, o, error)) << error;
        EXPECT_EQ(o.startMode, type) << name;
    }
}

TEST(GameOptionsTest, BadValuesAreRefusedWithAMessage) {
    const std::string longReply(257, 'x');
    const std::vector<std::vector<const char*>> bad = {
        {"--data", ""},                                   // empty folder
        {"--res", ""},                                    // empty folder
        {"--versus-port", "0"},                           // below 1
        {"--versus-port", "65536"},                       // above 65535
        {"--versus-port", "80a"},                         // trailing garbage
        {"--store-version", ""},                          // empty
        {"--store-version", "1.0 6"},                     // space
        {"--store-version", "1.0.6;rm"},                  // not a version
        {"--store-version", "123456789012345678901234567890123"},  // too long
        {"--bug-reward-reply", "a\nb"},                   // a line break
        {"--bug-reward-reply", "caf\xc3\xa9"},            // not ASCII
        {"--bug-reward-reply", "\x7f"},                    // a control character
        {"--bug-reward-reply", longReply.c_str()},        // too long
        {"--offline", "yes"},                             // a flag takes no value
        {"--data", "/tmp/d", "--screenshot", "x.png"},    // the engine's checks still hold: no --frames
        {"--frames", "0"},                                // an engine option's value
        {"--mode", "infinite"},                           // not a start mode
        {"--mode", "Campaign"},                           // names are lower case
        {"--wat"},                                        // unknown
    };
    // A new `error` for each case keeps an earlier message from passing for this one's.
    for (const auto& args : bad) {
        GameOptions o;
        std::string error;
        // The trace shows the last argument, which is the bad value in most rows but the option
        // itself for "--wat".
        SCOPED_TRACE(args.back());
        EXPECT_FALSE(parse(args, o, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
