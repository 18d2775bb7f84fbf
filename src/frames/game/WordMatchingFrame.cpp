#include "frames/game/WordMatchingFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

#include "audio/SoundPlay.h"
#include "content/ContentStore.h"
#include "content/LessonLoader.h"
#include "content/Random.h"
#include "core/ConfigIni.h"
#include "core/Error.h"
#include "core/Settings.h"
#include "frames/common/FrameServices.h"
#include "frames/common/SettingsBar.h"
#include "frames/game/GameBoard.h"
#include "frames/game/LineOverlay.h"
#include "ui/Skin.h"

namespace yx {
namespace {

namespace Game01 = settings::Game01;

constexpr int kSettingsBarHeight = 80;
constexpr int kPictureSize = 32;
constexpr int kBoardMargin = 4;

const char* const kTimeUpMessage = "到时间了，要加油哦！确定后将会重新开始。";
const char* const kWinMessage = "恭喜顺利过关，继续努力哦！\n\n请选择单词内容，继续进行游戏。";

}  // namespace

WordMatchingFrame::WordMatchingFrame(FrameServices& services, QWidget* parent)
    : LessonFrame(services, QString::fromUtf8(kName), Game01::kLesson, parent),
      wordTemp_(services.memory),
      soundTemp_(services.memory),
      effects_(services.sound, services.app.folder),
      clipEffects_(services.sound, services.app.folder, SoundPlay::ClipPlayer),
      loadTimer_(services.app.clock, 1),
      dealTimer_(services.app.clock, 1),
      nextDealTimer_(services.app.clock, kDealPauseMs),
      clockTimer_(services.app.clock, kClockTickMs, false),
      winTimer_(services.app.clock, kWinPauseMs),
      timers_{&loadTimer_, &dealTimer_, &nextDealTimer_, &clockTimer_, &winTimer_} {
    setFont(Skin::chineseFont(16));
    board_ = new GameBoard(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kBoardMargin);
    column->addWidget(buildSettingsBar());
    column->addWidget(board_, 1);

    loadTimer_.setCallback([this] { loadLesson(); });
    dealTimer_.setCallback([this] { deal(); });
    nextDealTimer_.setCallback([this] { nextDeal(); });
    clockTimer_.setCallback([this] { tick(); });
    winTimer_.setCallback([this] { win(); });
    connect(board_, &GameBoard::cellClicked, this, &WordMatchingFrame::pickCell);
}

WordMatchingFrame::~WordMatchingFrame() = default;

SettingsBar* WordMatchingFrame::buildSettingsBar() {
    sPanel1 = SettingsBar::framed(services_.app.config, loadingFlag(), kSettingsBarHeight, this);
    closeHintOnResize(sPanel1);

    SettingControls& controls = sPanel1->controls();
    sCheckBox1 = controls.checkBox(sPanel1, QStringLiteral("sCheckBox1"), QStringLiteral("朗读发音"),
                                   Game01::SpeakForeignlanguage);
    sCheckBox2 =
        controls.checkBox(sPanel1, QStringLiteral("sCheckBox2"), QStringLiteral("声音提示"), Game01::SoundTS);
    sCheckBox3 = controls.checkBox(sPanel1, QStringLiteral("sCheckBox3"), QStringLiteral("图标提示"),
                                   Game01::ICOTS, [this](bool shown) { board_->showPictures(shown); });
    sCheckBox4 = new QCheckBox(QStringLiteral("不限时间"), sPanel1);
    sCheckBox4->setObjectName(QStringLiteral("sCheckBox4"));
    connect(sCheckBox4, &QCheckBox::toggled, this, &WordMatchingFrame::untimedToggled);
    sTrackBar1 = SettingControls::unboundTrackBar(sPanel1, QStringLiteral("sTrackBar1"), -50, 50, 5);
    sTrackBar1->setMinimumWidth(160);

    sGauge1 = new QProgressBar(sPanel1);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->setFormat(QStringLiteral("%p%"));
    sGauge1->setAlignment(Qt::AlignCenter);
    sGauge1->setMinimumWidth(200);

    sPanel1->addGroup({sCheckBox1, sCheckBox2, sCheckBox3, sCheckBox4});
    sPanel1->addGroup({sPanel1->caption("sLabel3", "朗读速度"), sTrackBar1}, 1);
    sPanel1->addRow();
    sPanel1->addGroup({sPanel1->caption("sLabel1", "计    时:"), sGauge1});
    sPanel1->addGroup({sPanel1->caption("sLabel5", "学习课程:"), SelLessonLabel}, 1);
    return sPanel1;
}

void WordMatchingFrame::setUp() {
    {
        const auto guard = settingUp();
        ConfigIni& config = services_.app.config;
        readLessonChoice(config);
        sTrackBar1->setValue(config.read(settings::System::Tempo));
        sCheckBox1->setChecked(config.read(Game01::SpeakForeignlanguage));
        sCheckBox2->setChecked(config.read(Game01::SoundTS));
        sCheckBox3->setChecked(config.read(Game01::ICOTS));
        randomOrder_ = config.read(Game01::RandomOrder);
        board_->showPictures(sCheckBox3->isChecked());
        gameTime_ = storedGameTime();
        showSeconds(gameTime_);
    }
    loadTimer_.start();
    startHintOnFirstRuns();
}

void WordMatchingFrame::cleanUp() {
    LessonFrame::cleanUp();
    timers_.stopAll();
    wordTemp_.close();
    soundTemp_.close();
}

void WordMatchingFrame::reloadLesson() {
    stopDeal();
    loadTimer_.start();
}

void WordMatchingFrame::stopDeal() {
    timers_.stopAll();
    firstPick_.reset();
}

int WordMatchingFrame::storedGameTime() const {
    const int stored = services_.app.config.read(Game01::GameTime);
    return stored < 1 ? kDefaultGameTime : stored;
}

void WordMatchingFrame::loadLesson() {
    // Whatever was under way (a pause before the next deal or the win, the clock) ends with the old load.
    stopDeal();
    const auto guard = settingUp();
    sCheckBox2->setEnabled(true);
    sCheckBox3->setEnabled(true);
    sCheckBox4->setEnabled(true);
    gameTime_ = storedGameTime();
    showSeconds(gameTime_);
    loadGameWords(services_.store, wordTemp_, soundTemp_, Lesson, {.shuffled = randomOrder_},
                  services_.app.clock);
    dealTimer_.start();
}

int WordMatchingFrame::pictureCount() const {
    // The pictures only help: without the picture database the game is played without them.
    try {
        return services_.store.iconCount();
    } catch (const Error&) {
        return 0;
    }
}

QPixmap WordMatchingFrame::pictureOf(int row, int pictureCount) const {
    if (row < 1 || row > pictureCount)
        return {};
    QPixmap picture;
    try {
        picture.loadFromData(services_.store.icon(row));
    } catch (const Error&) {
        return {};
    }
    if (picture.width() > kPictureSize || picture.height() > kPictureSize)
        picture = picture.scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

void WordMatchingFrame::deal() {
    secondsLeft_ = gameTime_;
    board_->clearTexts();
    board_->clearPictures();
    board_->lines()->clear();
    clockTimer_.stop();
    showSeconds(gameTime_);

    const int n = std::min(kMaxPairs, wordTemp_.recordCount());
    pairsDealt_ = n;
    const std::vector<int> pictureRows = OrderList(n, true);
    const std::vector<int> meaningSlots = OrderList(n, true);
    const int pictures = pictureCount();
    pairs_.clear();
    wordTemp_.first();
    for (int k = 1; k <= n; ++k) {
        const QPixmap picture = pictureOf(pictureRows[static_cast<size_t>(k - 1)], pictures);
        const QString word = gameDisplayForm(wordTemp_.text(QStringLiteral("HanZi")),
                                             wordTemp_.text(QStringLiteral("JiaMing")));
        const QString meaning = wordTemp_.text(QStringLiteral("CiYi"));
        GameCell* cell = board_->cell(k);
        cell->setPicture(picture);
        cell->setText(word);
        cell->setTag(k);
        putMeaning(meaningSlots[static_cast<size_t>(k - 1)], meaning, picture, k);
        pairs_.emplace_back(word, meaning);
        wordTemp_.remove();
    }
    clockStarted_ = false;
    firstPick_.reset();
    joins_.clear();
}

void WordMatchingFrame::putMeaning(int slot, const QString& meaning, const QPixmap& picture, int pair) {
    if (slot < 1 || slot > GameBoard::kRows)
        return;
    GameCell* cell = board_->cell(GameBoard::kRows + slot);
    cell->setPicture(picture);
    cell->setText(meaning);
    cell->setTag(pair);
}

void WordMatchingFrame::pickCell(int number) {
    if (number < 1 || number > GameBoard::kCells)
        return;
    GameCell* cell = board_->cell(number);
    if (cell->tag() == GameCell::kJoined || cell->isEmpty())
        return;
    if (!clockStarted_) {
        clockStarted_ = true;
        clockTimer_.start();
    }
    const bool wordCell = GameBoard::isWordCell(number);
    if (!firstPick_) {
        firstPick_ = number;
        cell->setMarked(true);
        if (wordCell)
            speakWord(cell->text());
        return;
    }
    const int first = *firstPick_;
    firstPick_.reset();
    if (!isRightPair(first, number)) {
        missed();
        return;
    }
    if (wordCell)
        speakWord(cell->text());
    cell->setMarked(true);
    if (wordCell)
        join(number, first);
    else
        join(first, number);
    if (sCheckBox2->isChecked())
        effects_.play(QString::fromLatin1(kHitSound));
}

bool WordMatchingFrame::isRightPair(int first, int second) const {
    if (first == second || GameBoard::isWordCell(first) == GameBoard::isWordCell(second))
        return false;
    const int a = board_->cell(first)->tag();
    const int b = board_->cell(second)->tag();
    if (a == b)
        return true;
    // Two words of the deal that read the same, or mean the same, can be joined either way round: a pairing
    // that looks right is right.
    const auto& pa = pairs_[static_cast<size_t>(a - 1)];
    const auto& pb = pairs_[static_cast<size_t>(b - 1)];
    return pa.first == pb.first || pa.second == pb.second;
}

void WordMatchingFrame::join(int wordCell, int meaningCell) {
    joins_.emplace_back(wordCell, meaningCell);
    std::vector<std::pair<const QWidget*, const QWidget*>> lines;
    for (const auto& [word, meaning] : joins_) {
        board_->cell(word)->setTag(GameCell::kJoined);
        board_->cell(meaning)->setTag(GameCell::kJoined);
        lines.emplace_back(board_->cell(word), board_->cell(meaning));
    }
    board_->lines()->setLines(std::move(lines));
    if (pairsJoined() == pairsDealt_)
        dealCompleted();
}

void WordMatchingFrame::missed() {
    board_->unmarkOpenCells();
    if (sCheckBox2->isChecked())
        effects_.play(QString::fromLatin1(kMissSound));
}

void WordMatchingFrame::dealCompleted() {
    // The deal is done: its time no longer runs, during the pause or under the messages that follow.
    clockTimer_.stop();
    if (wordTemp_.isEmpty()) {
        winTimer_.start();
        return;
    }
    services_.sound.stopSound(SoundPlay::ClipPlayer);
    clipEffects_.play(QString::fromLatin1(kPassSound));
    nextDealTimer_.start();
}

void WordMatchingFrame::nextDeal() {
    dealTimer_.start();
}

void WordMatchingFrame::tick() {
    if (sCheckBox4->isChecked())
        return;
    if (secondsLeft_ > 0) {
        --secondsLeft_;
        showSeconds(secondsLeft_);
        return;
    }
    timeUp();
}

void WordMatchingFrame::timeUp() {
    stopDeal();
    effects_.play(QString::fromLatin1(kTimeUpSound));
    services_.app.prompts.warning(QString::fromUtf8(kTimeUpMessage));
    showSeconds(gameTime_);
    loadTimer_.start();
}

void WordMatchingFrame::win() {
    board_->clearTexts();
    board_->clearPictures();
    board_->lines()->clear();
    clockTimer_.stop();
    showSeconds(gameTime_);
    joins_.clear();
    pairs_.clear();
    pairsDealt_ = 0;
    effects_.play(QString::fromLatin1(kWinSound));
    services_.app.prompts.information(QString::fromUtf8(kWinMessage));
}

void WordMatchingFrame::untimedToggled(bool untimed) {
    if (!untimed)
        return;
    // Once ticked it stays so until the next load; the gauge stands full while no time runs.
    sCheckBox4->setEnabled(false);
    showSeconds(gameTime_);
}

void WordMatchingFrame::speakWord(const QString& displayForm) {
    if (!sCheckBox1->isChecked())
        return;
    const int display = soundTemp_.fieldIndex(QStringLiteral("FullDispStr"));
    const int code = soundTemp_.fieldIndex(QStringLiteral("SoundCode"));
    if (display < 0 || code < 0)
        return;
    for (int row = 0; row < soundTemp_.recordCount(); ++row) {
        if (soundTemp_.cell(row, display).toString() != displayForm)
            continue;
        // A word without a clip is not spoken.
        const QString soundCode = soundTemp_.cell(row, code).toString();
        if (!soundCode.isEmpty())
            services_.playSound(soundCode, sTrackBar1->value(), false);
        return;
    }
}

void WordMatchingFrame::showSeconds(int seconds) {
    sGauge1->setRange(0, gameTime_);
    sGauge1->setValue(seconds);
}

}  // namespace yx
