#pragma once
// Small frame kinds that stand in for the learning frames in the tests of the frame host and the main
// window: they count their set-ups, clean-ups and reloads, and a lesson frame can also be a receiver of
// automatic playback.

#include <QStringList>

#include "app/FrameRegistry.h"
#include "app/LearningFrame.h"
#include "app/LessonMenu.h"
#include "app/SharedState.h"
#include "core/ConfigIni.h"
#include "core/Error.h"

namespace yx::test {

// What the test frames did, kept outside them because frames are destroyed.
struct FrameLog {
    int initialisations = 0;
    int cleanUps = 0;
    int reloads = 0;
    int skinChanges = 0;
};

class TestFrame : public LearningFrame {
public:
    TestFrame(const QString& name, FrameLog& log, QWidget* parent) : LearningFrame(name, parent), log_(log) {}
    void InitializationFrame() override { ++log_.initialisations; }
    void FrameCleanUp() override { ++log_.cleanUps; }
    void SkinChanged() override { ++log_.skinChanges; }

private:
    FrameLog& log_;
};

class TestLessonFrame : public LessonFrame, public AutoPlayReceiver {
public:
    TestLessonFrame(const QString& name, const LessonKeys& keys, ConfigIni& config, FrameLog& log,
                    QWidget* parent)
        : LessonFrame(name, keys, parent), config_(config), log_(log), timer_(clock_) {}
    void InitializationFrame() override {
        ++log_.initialisations;
        readLessonChoice(config_);
    }
    void FrameCleanUp() override { ++log_.cleanUps; }
    void reloadLesson() override { ++log_.reloads; }

    int& speakTimes() override { return speakTimes_; }
    Timer& autoSpeakTimer() override { return timer_; }
    const char* pauseSection() const override { return lessonKeys().section; }

private:
    ConfigIni& config_;
    FrameLog& log_;
    ManualClock clock_;
    Timer timer_;
    int speakTimes_ = 0;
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
