#pragma once
// Small frame kinds that stand in for the learning frames in the tests of the frame host and the main
// window: they count their set-ups, clean-ups and reloads and the recorder reports they hear.

#include <QStringList>

#include <vector>

#include "app/FrameRegistry.h"
#include "app/LessonMenu.h"
#include "audio/SoundRecorder.h"
#include "core/ConfigIni.h"
#include "core/Error.h"
#include "frames/common/FrameServices.h"
#include "frames/common/LearningFrame.h"

namespace yx::test {

// What the test frames did, kept outside them because frames are destroyed.
struct FrameLog {
    int initialisations = 0;
    int cleanUps = 0;
    int reloads = 0;
    int skinChanges = 0;
    std::vector<int> recordingDurations;  // the recorder's duration reports heard by a frame
};

// A frame that hears the recorder's reports while it lives, as a frame that records does.
class TestFrame : public LearningFrame {
public:
    TestFrame(FrameServices& services, const QString& name, FrameLog& log, QWidget* parent)
        : LearningFrame(parent), log_(log) {
        setObjectName(name);
        connect(&services.recorder, &SoundRecorder::durationReported, this,
                [this](int ms) { log_.recordingDurations.push_back(ms); });
    }
    void setUp() override { ++log_.initialisations; }
    void cleanUp() override { ++log_.cleanUps; }
    void skinChanged() override { ++log_.skinChanges; }

private:
    FrameLog& log_;
};

class TestLessonFrame : public LessonFrame {
public:
    TestLessonFrame(FrameServices& services, const QString& name, const LessonKeys& keys, FrameLog& log,
                    QWidget* parent)
        : LessonFrame(services, keys, parent), log_(log) {
        setObjectName(name);
    }
    void setUp() override {
        ++log_.initialisations;
        readLessonChoice(services_.app.config);
    }
    void cleanUp() override {
        LessonFrame::cleanUp();
        ++log_.cleanUps;
    }
    void reloadLesson() override { ++log_.reloads; }

private:
    FrameLog& log_;
};

// A course of two units with two lessons each; `fail` makes it behave like a missing database.
class FakeCatalog : public LessonCatalog {
public:
    QStringList unitTitles() override {
        check();
        return {QStringLiteral("第 1 单元  初次见面"), QStringLiteral("第 2 单元  在车站")};
    }
    QStringList lessonNames(const QString& unit) override {
        check();
        const QString n = unit.contains(QStringLiteral("第 1")) ? QStringLiteral("1") : QStringLiteral("2");
        return {QStringLiteral("第%1单元第1课").arg(n), QStringLiteral("第%1单元第2课").arg(n)};
    }
    bool fail = false;

private:
    void check() const {
        if (fail)
            throw Error(QStringLiteral("无法打开数据库 data/QELTData.dat"));
    }
};

}  // namespace yx::test
