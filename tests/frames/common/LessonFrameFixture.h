#pragma once
// LessonFrameTest<Frame>: what the lesson frame fixtures share. The program's services on a manual clock
// (AppEnvironment), and finders that reach the frame's controls by their object names and read its working
// table, as the learner sees them. The fixture makes `frame` and cleans it up.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include <vector>

#include "AppEnvironment.h"
#include "content/WorkingTable.h"
#include "frames/common/LearningFrame.h"

namespace yx::test {

inline const QString kEmptyLesson = QStringLiteral("测试第3课");

template <typename Frame>
class LessonFrameTest : public ::testing::Test, public AppEnvironment {
protected:
    // `startTick`: the clock's first tick count (AppEnvironment).
    explicit LessonFrameTest(std::uint32_t startTick = 0) : AppEnvironment(startTick) {}

    template <typename T>
    T* find(const char* name) const {
        T* w = frame->template findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QAbstractButton* button(const char* name) const { return find<QAbstractButton>(name); }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }
    void click(const char* name) const { button(name)->click(); }

    // The values of `field` in every row of `table`, in row order.
    static std::vector<QString> columnOf(const WorkingTable& table, const char* field) {
        std::vector<QString> values;
        for (int row = 0; row < table.recordCount(); ++row)
            values.push_back(table.cell(row, table.fieldIndex(QLatin1String(field))).toString());
        return values;
    }

    // Hands the frame's automatic playback to the end-of-clip routing under `learnState` for as long as the
    // frame lives, as the frame host does for a frame declared with playback.
    void holdPlayback(LearnState learnState) {
        AutoPlayReceiver* receiver = frame->playbackReceiver();
        state.takeReceiver(learnState, receiver);
        QObject::connect(frame, &QObject::destroyed,
                         [this, learnState, receiver] { state.dropReceiver(learnState, receiver); });
    }

    Frame* frame = nullptr;
};

}  // namespace yx::test
