#include "app/AboutWindow.h"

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
    if (path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

}  // namespace

QString AboutWindow::filesText(const ProgramFolder& folder) {
    return QStringLiteral("设置：%1\n临时文件：%2")
        .arg(shortPath(folder.configPath()), shortPath(folder.tempPath()));
}

AboutWindow::AboutWindow(Clock& clock, QWidget* parent)
    : AboutWindow(clock, ProgramFolder::ofExecutable(), parent) {}

AboutWindow::AboutWindow(Clock& clock, const ProgramFolder& folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      timer1_(clock, kShowMs) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("关于"));
    setModal(true);
    setFixedSize(389, 240);
    setFont(Skin::chineseFont(16));
    timer1_.setCallback([this] { Timer1Timer(); });

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* sPanel1 = new QFrame(this);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    sPanel1->setFrameShape(QFrame::Box);
    sPanel1->setAutoFillBackground(true);
    outer->addWidget(sPanel1);

    // The spare height is shared out above and below each section between the rules.
    auto* v = new QVBoxLayout(sPanel1);
    v->setContentsMargins(24, 16, 24, 14);
    v->setSpacing(6);
    auto* title =
        makeLabel(sPanel1, "sLabel1", QStringLiteral("悦学—晨风教程「初级」"), Skin::chineseFont(19, true));
    title->setAlignment(Qt::AlignCenter);
    v->addWidget(title);
    v->addWidget(makeRule(sPanel1, "sPanel2"));

    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(makeLabel(sPanel1, "sLabel2", QStringLiteral("版本:"), Skin::chineseFont(14)));
    sLabel6_ = makeLabel(sPanel1, "sLabel6", QString(), Skin::chineseFont(14));
    versionRow->addWidget(sLabel6_, 1);
    v->addStretch(1);
    v->addLayout(versionRow);
    v->addStretch(1);
    v->addWidget(makeRule(sPanel1, "sPanel3"));

    auto* creditRow = new QHBoxLayout;
    creditRow->addWidget(makeLabel(sPanel1, "sLabel3", publisher::creditChinese(), Skin::chineseFont(13)), 1);
    creditRow->addWidget(makeLabel(sPanel1, "sLabel4", publisher::creditYears(), Skin::chineseFont(13)));
    v->addStretch(1);
    v->addLayout(creditRow);
    v->addWidget(makeLabel(sPanel1, "sLabel5", publisher::creditEnglish(), Skin::chineseFont(12)));
    v->addStretch(1);
    v->addWidget(makeRule(sPanel1, "sPanel4"));

    auto* web =
        makeLabel(sPanel1, "sWebLabel2", QStringLiteral("<a href=\"%1\">%1</a>").arg(publisher::productUrl()),
                  Skin::chineseFont(13));
    web->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    web->setCursor(Qt::PointingHandCursor);
    connect(web, &QLabel::linkActivated, this, [this] { sWebLabel2Click(); });
    v->addStretch(1);
    v->addWidget(web);
    v->addStretch(1);
    v->addWidget(makeRule(sPanel1, "sPanel5"));

    auto* files = makeLabel(sPanel1, "FilesLabel", filesText(folder), Skin::chineseFont(11));
    files->setTextInteractionFlags(Qt::TextSelectableByMouse);
    files->setWordWrap(true);
    v->addWidget(files);
}

void AboutWindow::showEvent(QShowEvent* event) {
    // FormShow: place over the work area when there is one (on the screen's centre at start-up).
    const QRect area = workArea_ ? QRect(workArea_->mapToGlobal(QPoint(0, 0)), workArea_->size())
                                 : (screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768));
    move(centredOver(area, size()));
    sLabel6_->setText(publisher::versionText());
    closing_ = false;
    timer1_.start();
    QDialog::showEvent(event);
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        event->ignore();
        return;
    }
    setResult(QDialog::Accepted);  // FormClose: the modal result is always OK
    QDialog::closeEvent(event);
}

void AboutWindow::Timer1Timer() {
    timer1_.stop();
    closing_ = true;
    done(QDialog::Accepted);
}

void AboutWindow::sWebLabel2Click() {
    QDesktopServices::openUrl(QUrl(publisher::productUrl()));
}

}  // namespace yx
