/*
 * Checks the Chinese messages built by learnerMessages and systemErrorText. A parameterised test
 * runs each builder and asserts that isChineseText accepts the result and that the result contains
 * the name, code or reason it concerns. Further tests pin down what isChineseText accepts and show
 * that systemErrorText gives Chinese for error numbers 1 to 139. They also show that guarded
 * passes a thrown Error's message to the installed handler, behind actionFailed's lead when the
 * message is English.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include <cerrno>
#include <functional>

#include "core/Error.h"
#include "core/LearnerMessages.h"
#include "core/SystemError.h"

namespace yx {
namespace {

namespace lm = learnerMessages;

// One message builder, kept as a function so that it runs inside the test.
struct LearnerMessageCase {
    const char* name;
    std::function<QString()> text;
    QString mustHold;  // the file, code or reason the message names
};

class LearnerMessageTest : public ::testing::TestWithParam<LearnerMessageCase> {};

TEST_P(LearnerMessageTest, IsChineseAndNamesWhatItConcerns) {
    const QString text = GetParam().text();
    EXPECT_TRUE(lm::isChineseText(text)) << text.toStdString();
    EXPECT_TRUE(text.contains(GetParam().mustHold)) << text.toStdString();
}

// A path under Chinese folder names. The open case checks only for its file name, Formula.dat.
const QString kPath = QStringLiteral("/home/learner/悦学/Temp/Formula.dat");

// The last argument names each instance after its case, so case names must be unique and usable as
// test names.
INSTANTIATE_TEST_SUITE_P(
    EveryMessage, LearnerMessageTest,
    ::testing::Values(
        LearnerMessageCase{"clip", [] { return lm::clipNotPlayable(QStringLiteral("QELTD010102")); },
                           QStringLiteral("QELTD010102")},
        LearnerMessageCase{"create", [] { return lm::cannotCreateFile(kPath, systemErrorText(EACCES)); },
                           QStringLiteral("没有权限")},
        LearnerMessageCase{"open", [] { return lm::cannotOpenFile(kPath, systemErrorText(ENOENT)); },
                           QStringLiteral("Formula.dat")},
        LearnerMessageCase{"write", [] { return lm::cannotWriteFile(kPath, systemErrorText(ENOSPC)); },
                           QStringLiteral("磁盘空间不足")},
        LearnerMessageCase{"database",
                           [] {
                               return lm::cannotOpenDatabase(QStringLiteral("data/QELTData.dat"),
                                                             QStringLiteral("文件不存在"));
                           },
                           QStringLiteral("data/QELTData.dat")},
        LearnerMessageCase{"databaseFailed",
                           [] {
                               return lm::databaseFailed(QStringLiteral("Record.dat"),
                                                         QStringLiteral("缺少数据表 Word"));
                           },
                           QStringLiteral("缺少数据表 Word")},
        LearnerMessageCase{"device", [] { return lm::deviceNotAccessible(QStringLiteral("USB Mic")); },
                           QStringLiteral("USB Mic")},
        LearnerMessageCase{"unknownErrno", [] { return systemErrorText(4242); }, QStringLiteral("4242")},
        LearnerMessageCase{
            "internal",
            [] { return lm::actionFailed(QStringLiteral("Cannot open database data/QELTData.dat")); },
            QStringLiteral("data/QELTData.dat")},
        LearnerMessageCase{"help",
                           [] { return lm::helpCannotOpen(QStringLiteral("/opt/yx/Help/index.html")); },
                           QStringLiteral("index.html")}),
    [](const ::testing::TestParamInfo<LearnerMessageCase>& info) { return std::string(info.param.name); });

// A file name or reason in Latin letters alone does not make a message Chinese.
TEST(LearnerMessages, TextWithoutAChineseCharacterIsNotChinese) {
    EXPECT_FALSE(lm::isChineseText(QStringLiteral("Unknown error 4242")));
    // A fullwidth tilde, a star and é are not Chinese characters.
    EXPECT_FALSE(lm::isChineseText(QStringLiteral("/tmp/Config.ini: ～ ★ é")));
    EXPECT_FALSE(lm::isChineseText(QString()));
    // One Chinese phrase beside Latin text is enough.
    EXPECT_TRUE(lm::isChineseText(QStringLiteral("Config.ini 无法写入")));
}

// Every system error the learner may meet is named in Chinese, even one the table has no name for.
TEST(LearnerMessages, EverySystemErrorHasAChineseReason) {
    // Every number from 1 to 139 is checked.
    for (int error = 1; error < 140; ++error)
        EXPECT_TRUE(lm::isChineseText(systemErrorText(error))) << error;
}

// An error whose description is English reaches the error box after a Chinese lead; a Chinese one as it is.
TEST(LearnerMessages, TheErrorBoxShowsEnglishDescriptionsAsAChineseMessage) {
    QStringList shown;
    // The previous handler is kept and restored before the assertions.
    const ErrorHandler previous = setErrorHandler([&shown](const QString& m) { shown << m; });
    // An English description is shown behind actionFailed's Chinese lead.
    guarded([] { throw Error(QStringLiteral("Dataset not in edit or insert mode")); });
    // A message that is already Chinese is shown unchanged.
    guarded([] { throw Error(lm::clipNotPlayable(QStringLiteral("QELTD010102"))); });
    setErrorHandler(previous);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], lm::actionFailed(QStringLiteral("Dataset not in edit or insert mode")));
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("操作未能完成")));
    EXPECT_EQ(shown[1], lm::clipNotPlayable(QStringLiteral("QELTD010102")));
}

}  // namespace
}  // namespace yx
