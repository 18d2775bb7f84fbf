// Developer tool: grabs the main window offscreen into PNG files — the home page in two skin colours, each
// navigation item open, the home-page hint and the lesson menu — so its look can be checked without a
// display. Usage: app_screenshots <output folder>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "AppEnvironment.h"
#include "TestFrames.h"
#include "app/AboutWindow.h"
#include "app/MainWindow.h"
#include "app/startup/ProgramFrames.h"
#include "core/ConfigIni.h"
#include "ui/BalloonHint.h"
#include "ui/NavigationBar.h"
#include "ui/Skin.h"

using namespace yx;

namespace {

// Lets the fade-in animations (real time) run to their end.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
}

void save(QWidget& w, const QString& folder, const QString& name) {
    settle();
    w.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The window with the hint balloon painted where it stands on the screen.
void saveWithHint(MainWindow& w, const QString& folder, const QString& name) {
    settle();
    QPixmap shot = w.grab();
    QPainter p(&shot);
    BalloonHint* hint = w.hint();
    p.drawPixmap(w.mapFromGlobal(hint->pos()), hint->grab());
    p.end();
    shot.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(out);
    test::AppEnvironment env;
    env.skin.install(app);
    ManualClock& clock = env.clock;
    ConfigIni& config = env.config;
    // The program's declarations, with a test frame in place of the word learning frame.
    FrameRegistry frames;
    test::FrameLog log;
    const FrameRegistry program = programFrames();
    for (FrameKind kind : program.kinds()) {
        if (kind.name == QLatin1String("WordFrame01")) {
            kind.create = [&](FrameServices& services, QWidget* parent) {
                auto* frame = new test::TestLessonFrame(services, QStringLiteral("WordFrame01"),
                                                        settings::WordLearning::kLesson, log, parent);
                frame->setFrameShape(QFrame::StyledPanel);
                frame->lessonLabel()->setGeometry(20, 20, 300, 30);
                return frame;
            };
        }
        frames.add(std::move(kind));
    }
    test::FakeCatalog catalog;

    config.write(settings::WordLearning::kLesson.unitName, catalog.unitTitles().at(0));
    config.write(settings::WordLearning::kLesson.lesson,
                 catalog.lessonNames(catalog.unitTitles().at(0)).at(1));

    MainWindow w(env.services, frames, catalog);
    AboutWindow about(clock);
    about.setWorkArea(w.workArea());
    w.setAboutBox(&about);
    w.show();
    clock.advance(3723000);
    save(w, out, QStringLiteral("home-colour0"));
    w.findChild<QToolButton*>(QStringLiteral("sSpeedButton12"))->click();
    save(w, out, QStringLiteral("home-colour2"));
    w.findChild<QToolButton*>(QStringLiteral("sSpeedButton13"))->click();
    save(w, out, QStringLiteral("home-colour3"));
    w.findChild<QToolButton*>(QStringLiteral("sSpeedButton10"))->click();

    for (int item = 0; item < w.navigationBar()->count(); ++item) {
        w.navigationBar()->titleButton(item)->click();
        clock.advance(200);
        save(w, out, QStringLiteral("nav-item%1").arg(item));
    }

    w.findChild<QToolButton*>(QStringLiteral("Main_SpeedButton_02"))->click();
    clock.advance(1100);  // the bar button's 100 ms, then the hint's 1000 ms
    saveWithHint(w, out, QStringLiteral("frame-with-hint"));

    QMenu* menu = w.lessonMenu().menu();
    w.lessonMenu().popUp(w.mapToGlobal(QPoint(300, 200)));
    QApplication::processEvents();
    QMenu* unitMenu = menu->actions().value(0)->menu();
    menu->setActiveAction(menu->actions().value(0));
    unitMenu->popup(menu->mapToGlobal(QPoint(menu->width(), 0)));
    QApplication::processEvents();
    QPixmap both(menu->width() + unitMenu->width() + 10, std::max(menu->height(), unitMenu->height()) + 10);
    both.fill(Qt::white);
    QPainter p(&both);
    p.drawPixmap(5, 5, menu->grab());
    p.drawPixmap(5 + menu->width(), 5, unitMenu->grab());
    p.end();
    both.save(QDir(out).filePath(QStringLiteral("lesson-menu.png")));
    return 0;
}
