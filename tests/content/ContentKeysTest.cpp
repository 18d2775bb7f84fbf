/*
 * Checks the keys file. Generated keys have fixed text lengths and come back unchanged after a
 * save and load through an ini file. The derived word key comes from deciphering the stored field
 * key with its key string. A missing file or entry must fail with an error that names the entry
 * without leaking any stored key value.
 */
#include <gtest/gtest.h>

#include "TestFolder.h"
#include "content/ContentKeys.h"
#include "content/DesCrypt.h"
#include "core/Error.h"

namespace yx {
namespace {

TEST(ContentKeys, SaveLoadRoundTripAndTwoStepDecipher) {
    test::TestFolder folder;
    const ContentKeys keys = ContentKeys::generate();
    EXPECT_EQ(keys.wordFieldKey.size(), 64);
    EXPECT_EQ(keys.textFieldKey.size(), 64);
    EXPECT_EQ(keys.resourcePassword.size(), 48);
    EXPECT_EQ(keys.wordKeyString.size(), 30);
    EXPECT_EQ(keys.textKeyString.size(), 27);
    EXPECT_EQ(keys.resourceKeyString.size(), 32);

    const QString path = folder.file(QStringLiteral("Keys.ini"));
    keys.save(path);
    const ContentKeys loaded = ContentKeys::load(path);
    EXPECT_EQ(loaded.wordFieldKey, keys.wordFieldKey);
    EXPECT_EQ(loaded.wordKeyString, keys.wordKeyString);
    EXPECT_EQ(loaded.textFieldKey, keys.textFieldKey);
    EXPECT_EQ(loaded.textKeyString, keys.textKeyString);
    EXPECT_EQ(loaded.resourcePassword, keys.resourcePassword);
    EXPECT_EQ(loaded.resourceKeyString, keys.resourceKeyString);
    // Two hex digits make one byte, so the 64-digit field key deciphers to 32 bytes and the
    // 48-digit password to 24.
    EXPECT_EQ(loaded.wordKey().size(), 32);
    EXPECT_EQ(loaded.password().size(), 24);
    EXPECT_EQ(loaded.wordKey(), DecryptHexStr(keys.wordFieldKey, keys.wordKeyString));
}

TEST(ContentKeys, MissingFileOrEntryNamesItButNoValue) {
    test::TestFolder folder;
    EXPECT_THROW(ContentKeys::load(folder.file(QStringLiteral("none.ini"))), Error);

    const ContentKeys keys = ContentKeys::generate();
    // The written file holds only WordFieldKey, so loading must fail on an absent entry such as
    // WordKeyString.
    const QString path = folder.write(QStringLiteral("Keys.ini"),
                                      "[ContentKeys]\nWordFieldKey=" + keys.wordFieldKey.toLatin1() + "\n");
    try {
        ContentKeys::load(path);
        FAIL() << "a keys file without WordKeyString loaded";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("WordKeyString")));
        // The field key that was in the file must not appear in the message, even though loading
        // read it.
        EXPECT_FALSE(e.message().contains(keys.wordFieldKey));
    }
}

}  // namespace
}  // namespace yx
