#include <gtest/gtest.h>

#include <QInputMethodEvent>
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

}  // namespace
}  // namespace yx
