#pragma once
// LearningFrame: a learning frame hosted in the main window's work area. The host gives it its declared
// component name ("WordFrame01", "VoiceFrame2", …) as its object name. The host calls setUp once, after
// placing and showing it, and cleanUp once, just before destroying it.
//
// LessonFrame adds what every frame that studies one lesson shares: the unit and lesson it studies, the
// label that shows the lesson and opens the lesson menu, the frame's section of the configuration file, the
// reload after a choice, the balloon that points at the label during the program's first starts, and the
// guard flag that is set while the frame sets itself up or loads (its settings are then not written and
// its rows not played).

#include <QFrame>
#include <QScopeGuard>
#include <QString>

#include <functional>
#include <memory>

#include "core/Settings.h"

class QLabel;

namespace yx {

class AutoPlayReceiver;
class ConfigIni;
class SettingsBar;
class LessonHint;
struct FrameServices;

class LearningFrame : public QFrame {
    Q_OBJECT
public:
    explicit LearningFrame(QWidget* parent = nullptr);

    virtual void setUp() {}
    // The frame's own part of the clean-up (stopping its timers, closing its working table); the steps that
    // concern shared services (players, recorder, Temp) are the host's.
    virtual void cleanUp() {}
    // The skin colour has changed: colours the frame keeps of its own (a spectrum, a gradient) follow it.
    virtual void skinChanged() {}
    // The automatic playback that the end of each clip drives, for a frame declared with playback.
    virtual AutoPlayReceiver* playbackReceiver() { return nullptr; }
};

class LessonFrame : public LearningFrame {
    Q_OBJECT
public:
    static constexpr int kHintShowLimit = 3;

    LessonFrame(FrameServices& services, const LessonKeys& keys, QWidget* parent = nullptr);
    ~LessonFrame() override;

    const LessonKeys& lessonKeys() const { return keys_; }
    // The unit and lesson the frame studies.
    const QString& unitName() const { return unitName_; }
    const QString& lessonName() const { return lessonName_; }
    // The label that shows the lesson and opens the lesson menu; the frame places it in its settings bar.
    QLabel* lessonLabel() const { return lessonLabel_; }
    // Reads "UnitName" and "Lesson" of the frame's section and shows the lesson in the lesson label.
    void readLessonChoice(const ConfigIni& config);
    // Takes the choice made in the lesson menu: keeps it, shows it and writes it to the frame's section.
    void takeLessonChoice(const QString& unit, const QString& lesson, ConfigIni& config);
    // Loads the lesson now chosen (the frame's reload after a choice in the lesson menu).
    virtual void reloadLesson() = 0;
    // Takes the hint balloon down; frames that stop timers of their own extend it.
    void cleanUp() override;

    LessonHint& hint() { return *hint_; }
    // True while the frame sets itself up or loads a lesson: its settings are then not written.
    bool settingUp() const { return settingUp_; }

signals:
    // The lesson label was clicked at `globalPos`: the lesson menu is wanted there.
    void lessonMenuRequested(QPoint globalPos);

protected:
    // Sets the setting-up flag until the returned guard goes out of scope (also when an error leaves early).
    [[nodiscard]] auto beginSettingUp() {
        settingUp_ = true;
        return qScopeGuard([this] { settingUp_ = false; });
    }
    // The flag itself, for the settings controls that stay silent while it is set.
    const bool& settingUpFlag() const { return settingUp_; }
    // Starts the lesson hint during the program's first starts (hintShowCount below the limit).
    void startHintOnFirstRuns();
    // The hint balloon goes when `panel` (the settings bar the label sits in) changes size.
    void closeHintOnResize(QWidget* panel);
    // The framed settings bar of rows at a fixed `height`, bound to the configuration file while the frame
    // is not setting up; the hint balloon goes when it changes size. The frame adds its groups and ends
    // with SettingsBar::addLessonGroup(lessonLabel()).
    SettingsBar* makeSettingsBar(int height);

    FrameServices& services_;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    LessonKeys keys_;
    QString unitName_;
    QString lessonName_;
    QLabel* lessonLabel_ = nullptr;
    std::unique_ptr<LessonHint> hint_;
    QWidget* hintPanel_ = nullptr;
    bool settingUp_ = false;
};

}  // namespace yx
