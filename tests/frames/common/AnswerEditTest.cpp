#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "UiTestApp.h"
#include "frames/common/AnswerEdit.h"

namespace yx {
namespace {

void compose(AnswerEdit& edit, const QString& preedit, const QString& commit = QString()) {
    QInputMethodEvent event(preedit, {});
    if (!commit.isEmpty())
        event.setCommitString(commit);
    QCoreApplication::sendEvent(&edit, &event);
}

TEST(AnswerEditTest, EnterSubmitsOnlyWithNoCompositionOpen) {
    test::uiApplication();
    AnswerEdit edit;
    QSignalSpy submitted(&edit, &AnswerEdit::answerSubmitted);

    compose(edit, QStringLiteral("がっこう"));  // composing: Enter belongs to the input method
    EXPECT_TRUE(edit.composing());
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(submitted.count(), 0);

    compose(edit, QString(), QStringLiteral("学校"));  // the composition is committed
    EXPECT_FALSE(edit.composing());
    EXPECT_EQ(edit.text(), QStringLiteral("学校"));
    QTest::keyClick(&edit, Qt::Key_Enter);
    ASSERT_EQ(submitted.count(), 1);
    EXPECT_EQ(submitted.at(0).at(0).toString(), QStringLiteral("学校"));

    QTest::keyClick(&edit, Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(submitted.count(), 2);  // a second Enter submits again: the page decides what it means
}

// The key left to the page reaches it only from an empty box; otherwise it types.
TEST(AnswerEditTest, AKeyLeftWhenEmptyGoesToThePageOnlyFromAnEmptyBox) {
    test::uiApplication();
    struct PageKeys : QWidget {
        QList<int> keys;
        void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
    } page;
    auto* edit = new AnswerEdit(&page);
    edit->leaveKeyWhenEmpty(Qt::Key_Space);

    QTest::keyClick(edit, Qt::Key_Space);
    EXPECT_EQ(page.keys, QList<int>{Qt::Key_Space});
    EXPECT_TRUE(edit->text().isEmpty());

    compose(*edit, QString(), QStringLiteral("が"));
    QTest::keyClick(edit, Qt::Key_Space);  // after a kana it is a blank of the answer
    QTest::keyClick(edit, Qt::Key_A);      // a key not left is typed
    EXPECT_EQ(page.keys, QList<int>{Qt::Key_Space});
    EXPECT_EQ(edit->text(), QStringLiteral("が a"));
}

}  // namespace
}  // namespace yx
