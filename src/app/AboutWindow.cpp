/*
 * A frameless, stay-on-top modal "关于" box whose close requests are refused until its timer, driven
 * by the program clock, fires after kShowMs. The constructor sets up only the window and the
 * timer; the panel of labels is built once, on the first setVisible(true). Each show centres the
 * box, takes the current application palette, refreshes the version text, clears `closing_` and
 * restarts the timer. When the timer's callback runs, it sets `closing_` and ends the dialog as
 * Accepted.
 */
#include "app/AboutWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include "app/Publisher.h"
#include "ui/Placement.h"
#include "ui/Skin.h"

namespace yx {
namespace {

// The object names let the widgets be found by name; the parent owns each widget made here.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    return label;
}

QFrame* makeRule(QWidget* parent, const char* name) {
    auto* rule = new QFrame(parent);
    rule->setObjectName(QLatin1String(name));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

// `path` with the home folder written "~".
QString shortPath(const QString& path) {
    const QString home = QDir::homePath();
    // Matching the home folder plus "/" keeps "/home/u2/x" unchanged when home is "/home/u";
    // "/home/u/x" becomes "~/x" because mid() keeps the slash.
    if (path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

}  // namespace

QString AboutWindow::filesText(const ProgramFolder& folder) {
    return QStringLiteral("设置：%1\n临时文件：%2")
        .arg(shortPath(folder.configPath()), shortPath(folder.tempPath()));
}

// Uses the program folder of the running executable.
AboutWindow::AboutWindow(Clock& clock, QWidget* parent)
    : AboutWindow(clock, ProgramFolder::ofExecutable(), parent) {}

AboutWindow::AboutWindow(Clock& clock, const ProgramFolder& folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      closeTimer_(clock, kShowMs),
      folder_(folder) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("关于"));
    setModal(true);
    setFixedSize(389, 240);
    setFont(Skin::chineseFont(16));
    // The callback is the only path that sets `closing_`, so it is the only way the box gets past
    // closeEvent.
    closeTimer_.setCallback([this] { closeAfterShowing(); });
    // Left empty here; buildPanel adds its panel to this layout through layout().
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
}

void AboutWindow::buildPanel() {
    auto* panel = new QFrame(this);
    // Setting `panel_` first marks the panel as built, so later calls to setVisible(true) skip
    // buildPanel.
    panel_ = panel;
    panel->setObjectName(QStringLiteral("sPanel1"));
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    layout()->addWidget(panel);

    // The spare height is shared out above and below each section between the rules.
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(24, 16, 24, 14);
    column->setSpacing(6);
    auto* title =
        makeLabel(panel, "sLabel1", QStringLiteral("悦学—晨风教程「初级」"), Skin::chineseFont(19, true));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addWidget(makeRule(panel, "sPanel2"));

    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(makeLabel(panel, "sLabel2", QStringLiteral("版本:"), Skin::chineseFont(14)));
    versionLabel_ = makeLabel(panel, "sLabel6", QString(), Skin::chineseFont(14));
    versionRow->addWidget(versionLabel_, 1);
    // The stretch on either side of each row shares the spare height evenly between the rules.
    column->addStretch(1);
    column->addLayout(versionRow);
    column->addStretch(1);
    column->addWidget(makeRule(panel, "sPanel3"));

    auto* creditRow = new QHBoxLayout;
    creditRow->addWidget(makeLabel(panel, "sLabel3", publisher::creditChinese(), Skin::chineseFont(13)), 1);
    creditRow->addWidget(makeLabel(panel, "sLabel4", publisher::creditYears(), Skin::chineseFont(13)));
    column->addStretch(1);
    column->addLayout(creditRow);
    column->addWidget(makeLabel(panel, "sLabel5", publisher::creditEnglish(), Skin::chineseFont(12)));
    column->addStretch(1);
    column->addWidget(makeRule(panel, "sPanel4"));

    auto* web =
        makeLabel(panel, "sWebLabel2", QStringLiteral("<a href=\"%1\">%1</a>").arg(publisher::productUrl()),
                  Skin::chineseFont(13));
    web->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    web->setCursor(Qt::PointingHandCursor);
    // The click opens productUrl() through openProductPage rather than the activated link text.
    connect(web, &QLabel::linkActivated, this, [this] { openProductPage(); });
    column->addStretch(1);
    column->addWidget(web);
    column->addStretch(1);
    column->addWidget(makeRule(panel, "sPanel5"));

    auto* files = makeLabel(panel, "FilesLabel", filesText(folder_), Skin::chineseFont(11));
    files->setTextInteractionFlags(Qt::TextSelectableByMouse);
    files->setWordWrap(true);
    column->addWidget(files);
    // Needed for the first show: showEvent runs inside QDialog::setVisible before this panel
    // exists, so its own version update finds `versionLabel_` null.
    versionLabel_->setText(publisher::versionText());
    // The panel is added after the dialog is already visible, so it has to be shown explicitly.
    panel->show();
}

void AboutWindow::showEvent(QShowEvent* event) {
    // Placed over the work area when there is one (on the screen's centre at start-up).
    const QRect area = workArea_ ? QRect(workArea_->mapToGlobal(QPoint(0, 0)), workArea_->size())
                                 : (screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768));
    move(centredOver(area, size()));
    // The box lives for the whole run: it takes the colours of the skin chosen since it was last shown.
    setPalette(QApplication::palette());
    if (versionLabel_)
        versionLabel_->setText(publisher::versionText());
    // Each showing refuses early close requests again until the timer fires.
    closing_ = false;
    closeTimer_.start();
    QDialog::showEvent(event);
}

void AboutWindow::setVisible(bool visible) {
    QDialog::setVisible(visible);
    // The window is asked onto the screen before its text is laid out, which loads the fonts (some 30 ms at
    // start-up); the text is there for the window's first paint all the same.
    if (visible && !panel_)
        buildPanel();
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    // Close requests before the timer has fired, whether from the window manager or a call to
    // close(), are refused.
    if (!closing_) {
        event->ignore();
        return;
    }
    setResult(QDialog::Accepted);  // the modal result is always OK
    QDialog::closeEvent(event);
}

void AboutWindow::closeAfterShowing() {
    // Stopped first, so the timer cannot call back a second time while the dialog ends.
    closeTimer_.stop();
    closing_ = true;
    done(QDialog::Accepted);
}

void AboutWindow::openProductPage() {
    QDesktopServices::openUrl(QUrl(publisher::productUrl()));
}

}  // namespace yx
