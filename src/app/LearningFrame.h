#pragma once
// LearningFrame: a learning frame hosted in the main window's work area. Its objectName is its component
// name ("WordFrame01", "VoiceFrame2", …), which decides its kind everywhere. The host calls
// InitializationFrame once, after placing and showing it, and FrameCleanUp once, just before destroying it.
//
// LessonFrame adds what the lesson menu works on: the unit and lesson the frame studies, the label that shows
// the lesson and opens the menu, the frame's section of the configuration file and the reload after a choice.

#include <QFrame>
#include <QString>

#include "core/Settings.h"

class QLabel;

namespace yx {

class ConfigIni;

class LearningFrame : public QFrame {
    Q_OBJECT
public:
    LearningFrame(const QString& componentName, QWidget* parent = nullptr);

    virtual void InitializationFrame() {}
    // The frame's own part of the clean-up (closing its working table, freeing its lists); the steps that
    // concern shared services (players, recorder, Temp) are the host's.
    virtual void FrameCleanUp() {}
    // The skin colour has changed: colours the frame keeps of its own (a spectrum, a gradient) follow it.
    virtual void SkinChanged() {}
};

class LessonFrame : public LearningFrame {
    Q_OBJECT
public:
    LessonFrame(const QString& componentName, const LessonKeys& keys, QWidget* parent = nullptr);

    QString UnitNameStr;
    QString Lesson;
    QLabel* SelLessonLabel = nullptr;

    const LessonKeys& lessonKeys() const { return keys_; }
    // Reads UnitName and Lesson of the frame's section and shows the lesson in SelLessonLabel.
    void readLessonChoice(const ConfigIni& config);
    // Takes the choice made in the lesson menu: keeps it, shows it and writes it to the frame's section.
    void takeLessonChoice(const QString& unit, const QString& lesson, ConfigIni& config);
    // Loads the lesson now chosen (the frame's reload after a choice in the lesson menu).
    virtual void reloadLesson() = 0;

signals:
    // SelLessonLabel was clicked at `globalPos`: the lesson menu is wanted there.
    void lessonMenuRequested(QPoint globalPos);

protected:
    // SelLessonLabelClick; a frame with a hint balloon takes it down first.
    virtual void SelLessonLabelClick(QPoint globalPos) { emit lessonMenuRequested(globalPos); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LessonKeys keys_;
};

}  // namespace yx
