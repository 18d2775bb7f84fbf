/*
 * Runs the word matching game as a chain of phases driven by timers on the app clock. The load
 * timer reads the lesson's words, and the deal timer lays up to kMaxPairs words and their meanings
 * on the board. The first pick starts the countdown, and each right pair is joined and drawn until
 * the deal is complete. A pause then leads to the next deal or, when no words remain, to the win,
 * while running out of time warns and reloads the lesson. All five timers sit in timers_ so
 * stopDeal can stop them together.
 */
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
#include "frames/common/WordDisplay.h"
#include "frames/game/GameBoard.h"
#include "frames/game/LineOverlay.h"
#include "ui/Skin.h"

namespace yx {
namespace {

namespace WordGame = settings::WordGame;

constexpr int kSettingsBarHeight = 80;
constexpr int kPictureSize = 32;
constexpr int kBoardMargin = 4;

const char* const kTimeUpMessage = "到时间了，要加油哦！确定后将会重新开始。";
const char* const kWinMessage = "恭喜顺利过关，继续努力哦！\n\n请选择单词内容，继续进行游戏。";

}  // namespace

WordMatchingFrame::WordMatchingFrame(FrameServices& services, QWidget* parent)
    : LessonFrame(services, WordGame::kLesson, parent),
      words_(services.memory),
      sounds_(services.memory),
      effects_(services.sound, services.app.folder),
      clipEffects_(services.sound, services.app.folder, SoundPlay::ClipPlayer),
      loadTimer_(services.app.clock, 1),
      dealTimer_(services.app.clock, 1),
      dealPauseTimer_(services.app.clock, kDealPauseMs),
      countdownTimer_(services.app.clock, kClockTickMs, false),
      winPauseTimer_(services.app.clock, kWinPauseMs),
      timers_{&loadTimer_, &dealTimer_, &dealPauseTimer_, &countdownTimer_, &winPauseTimer_} {
    setFont(Skin::chineseFont(16));
    board_ = new GameBoard(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kBoardMargin);
    column->addWidget(buildSettingsBar());
    column->addWidget(board_, 1);

    loadTimer_.setCallback([this] { loadLesson(); });
    dealTimer_.setCallback([this] { enterReady(); });
    dealPauseTimer_.setCallback([this] { enterDealing(); });
    countdownTimer_.setCallback([this] { tick(); });
    winPauseTimer_.setCallback([this] { enterWon(); });
    // Every click on a board cell reaches pickCell with the cell's number.
    connect(board_, &GameBoard::cellClicked, this, &WordMatchingFrame::pickCell);
}

WordMatchingFrame::~WordMatchingFrame() = default;

SettingsBar* WordMatchingFrame::buildSettingsBar() {
    settingsPanel_ = makeSettingsBar(kSettingsBarHeight);

    SettingControls& controls = settingsPanel_->controls();
    speakBox_ = controls.checkBox(settingsPanel_, QStringLiteral("sCheckBox1"), QStringLiteral("朗读发音"),
                                  WordGame::SpeakWords);
    soundHintBox_ = controls.checkBox(settingsPanel_, QStringLiteral("sCheckBox2"),
                                      QStringLiteral("声音提示"), WordGame::SoundHints);
    pictureHintBox_ =
        controls.checkBox(settingsPanel_, QStringLiteral("sCheckBox3"), QStringLiteral("图标提示"),
                          WordGame::PictureHints, [this](bool shown) { board_->showPictures(shown); });
    untimedBox_ = new QCheckBox(QStringLiteral("不限时间"), settingsPanel_);
    untimedBox_->setObjectName(QStringLiteral("sCheckBox4"));
    connect(untimedBox_, &QCheckBox::toggled, this, &WordMatchingFrame::untimedToggled);
    // The slider's value is read from System::Tempo in setUp and passed as the speed to each
    // spoken word.
    speedSlider_ = SettingControls::unboundTrackBar(settingsPanel_, QStringLiteral("sTrackBar1"), -50, 50, 5);
    speedSlider_->setMinimumWidth(160);

    countdownGauge_ = new QProgressBar(settingsPanel_);
    countdownGauge_->setObjectName(QStringLiteral("sGauge1"));
    countdownGauge_->setFormat(QStringLiteral("%p%"));
    countdownGauge_->setAlignment(Qt::AlignCenter);
    countdownGauge_->setMinimumWidth(200);

    settingsPanel_->addGroup({speakBox_, soundHintBox_, pictureHintBox_, untimedBox_});
    settingsPanel_->addGroup({settingsPanel_->caption("sLabel3", "朗读速度"), speedSlider_}, 1);
    settingsPanel_->addRow();
    settingsPanel_->addGroup({settingsPanel_->caption("sLabel1", "计    时:"), countdownGauge_});
    settingsPanel_->addLessonGroup(lessonLabel());
    return settingsPanel_;
}

void WordMatchingFrame::setUp() {
    {
        // The inner scope ends the guard before the load and the first-run hint start.
        const auto guard = beginSettingUp();
        ConfigIni& config = services_.app.config;
        readLessonChoice(config);
        speedSlider_->setValue(config.read(settings::System::Tempo));
        speakBox_->setChecked(config.read(WordGame::SpeakWords));
        soundHintBox_->setChecked(config.read(WordGame::SoundHints));
        pictureHintBox_->setChecked(config.read(WordGame::PictureHints));
        randomOrder_ = config.read(WordGame::RandomOrder);
        // Set directly, not left to the box's callback, so the board matches the stored choice
        // even when the box's state did not change.
        board_->showPictures(pictureHintBox_->isChecked());
        gameTime_ = storedGameTime();
        showSeconds(gameTime_);
    }
    enterLoading();
    startHintOnFirstRuns();
}

void WordMatchingFrame::cleanUp() {
    LessonFrame::cleanUp();
    // Stopping every timer after the base clean-up means no deal, pause or tick step fires on a
    // frame that has closed its tables.
    timers_.stopAll();
    words_.close();
    sounds_.close();
    phase_ = Phase::Idle;
}

void WordMatchingFrame::reloadLesson() {
    stopDeal();
    enterLoading();
}

void WordMatchingFrame::stopDeal() {
    timers_.stopAll();
    firstPick_.reset();
}

int WordMatchingFrame::storedGameTime() const {
    const int stored = services_.app.config.read(WordGame::GameTime);
    // A stored 0 or negative time falls back to kDefaultGameTime.
    return stored < 1 ? kDefaultGameTime : stored;
}

void WordMatchingFrame::enterLoading() {
    phase_ = Phase::Loading;
    // The load itself runs from loadTimer_, not inside this call.
    loadTimer_.start();
}

void WordMatchingFrame::loadLesson() {
    // Whatever was under way (a pause before the next deal or the win, the clock) ends with the old load.
    stopDeal();
    const auto guard = beginSettingUp();
    soundHintBox_->setEnabled(true);
    pictureHintBox_->setEnabled(true);
    // untimedBox_ is disabled once ticked; each load enables it again.
    untimedBox_->setEnabled(true);
    gameTime_ = storedGameTime();
    showSeconds(gameTime_);
    // Fills words_ and sounds_ for the current lesson, in random order when randomOrder_ was set
    // in setUp.
    loadGameWords(services_.store, words_, sounds_, lessonName(), {.shuffled = randomOrder_},
                  services_.app.clock);
    enterDealing();
}

void WordMatchingFrame::enterDealing() {
    phase_ = Phase::Dealing;
    dealTimer_.start();
}

int WordMatchingFrame::pictureCount() const {
    // The pictures only help: without the picture database the game is played without them.
    try {
        // An Error while counting gives 0 pictures, and pictureOf then returns an empty pixmap for
        // every row.
        return services_.store.iconCount();
    } catch (const Error&) {
        return 0;
    }
}

QPixmap WordMatchingFrame::pictureOf(int row, int pictureCount) const {
    // Rows run from 1 to pictureCount, so with 0 pictures every row is out of range.
    if (row < 1 || row > pictureCount)
        return {};
    QPixmap picture;
    try {
        picture.loadFromData(services_.store.icon(row));
    } catch (const Error&) {
        return {};
    }
    // Only larger pictures are scaled down to fit 32 × 32, keeping their shape: 64 × 48 becomes 32
    // × 24, while 20 × 20 stays as it is.
    if (picture.width() > kPictureSize || picture.height() > kPictureSize)
        picture = picture.scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

void WordMatchingFrame::clearBoard() {
    board_->clearTexts();
    board_->clearPictures();
    board_->lines()->clear();
    // The clock stops and the gauge is refilled to gameTime_ for the new deal.
    countdownTimer_.stop();
    showSeconds(gameTime_);
}

void WordMatchingFrame::enterReady() {
    phase_ = Phase::Ready;
    secondsLeft_ = gameTime_;
    clearBoard();

    // Example: with kMaxPairs words or more left, a full deal is made; with 3 words left, only
    // cells 1 to 3 and three meaning cells are filled, and the rest stay empty.
    const int n = std::min(kMaxPairs, words_.recordCount());
    pairsDealt_ = n;
    const std::vector<int> pictureRows = OrderList(n, true);
    const std::vector<int> meaningSlots = OrderList(n, true);
    const int pictures = pictureCount();
    pairs_.clear();
    // Each dealt row is removed, so words_ shrinks deal by deal, and dealCompleted's
    // words_.isEmpty() tells whether this was the last deal.
    words_.first();
    for (int k = 1; k <= n; ++k) {
        const QPixmap picture = pictureOf(pictureRows[static_cast<size_t>(k - 1)], pictures);
        const QString word =
            gameDisplayForm(words_.text(QStringLiteral("HanZi")), words_.text(QStringLiteral("JiaMing")));
        const QString meaning = words_.text(QStringLiteral("CiYi"));
        GameCell* cell = board_->cell(k);
        cell->setPicture(picture);
        cell->setText(word);
        cell->setAccent(wordAccentOf(words_, services_.store));
        // The word cell and its meaning cell both get pair number k, and isRightPair compares
        // these numbers first.
        cell->open(k);
        // The meaning is placed in the column slot from meaningSlots, not in row k; putMeaning
        // drops any slot outside 1 to kRows.
        putMeaning(meaningSlots[static_cast<size_t>(k - 1)], meaning, picture, k);
        // pairs_[k - 1] holds the texts of pair k, for isRightPair's look-alike check.
        pairs_.emplace_back(word, meaning);
        words_.remove();
    }
    firstPick_.reset();
    joins_.clear();
}

void WordMatchingFrame::putMeaning(int slot, const QString& meaning, const QPixmap& picture, int pair) {
    if (slot < 1 || slot > GameBoard::kRows)
        return;
    GameCell* cell = board_->cell(GameBoard::kRows + slot);
    cell->setPicture(picture);
    cell->setText(meaning);
    cell->open(pair);
}

void WordMatchingFrame::enterPlaying() {
    phase_ = Phase::Playing;
    countdownTimer_.start();
}

void WordMatchingFrame::pickCell(int number) {
    if (number < 1 || number > GameBoard::kCells)
        return;
    GameCell* cell = board_->cell(number);
    // Joined cells and empty cells, such as the unused rows of a short deal, take no pick.
    if (cell->state() == GameCell::State::Joined || cell->isEmpty())
        return;
    // The countdown starts only with the deal's first pick, so a deal on the screen costs no time
    // until play begins.
    if (phase_ == Phase::Ready)
        enterPlaying();
    const bool wordCell = GameBoard::isWordCell(number);
    if (!firstPick_) {
        firstPick_ = number;
        cell->setMarked(true);
        if (wordCell)
            speakWord(cell->text());
        return;
    }
    // The pick is cleared before judging, so the next click starts a new pair whether this one was
    // right or wrong. Clicking the same cell twice counts as a miss.
    const int first = *firstPick_;
    firstPick_.reset();
    const bool right = isRightPair(first, number);
    // Only word cells are judged: a word with a meaning gives one judgement, two words give two
    // Wrong judgements, and two meanings give none.
    for (int picked : {first, number}) {
        if (GameBoard::isWordCell(picked))
            judgeWord(board_->cell(picked)->text(), right ? DrillOutcome::Right : DrillOutcome::Wrong);
    }
    // missed unmarks every open cell, the first pick included.
    if (!right) {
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
    if (soundHintBox_->isChecked())
        effects_.play(QString::fromLatin1(kHitSound));
}

bool WordMatchingFrame::isRightPair(int first, int second) const {
    // The same cell twice, or two cells of one column, is never a pair.
    if (first == second || GameBoard::isWordCell(first) == GameBoard::isWordCell(second))
        return false;
    const int a = board_->cell(first)->pair();
    const int b = board_->cell(second)->pair();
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
    // The line list is rebuilt from all joins each time, and setLines replaces the old list with
    // it.
    for (const auto& [word, meaning] : joins_) {
        board_->cell(word)->join();
        board_->cell(meaning)->join();
        lines.emplace_back(board_->cell(word), board_->cell(meaning));
    }
    board_->lines()->setLines(std::move(lines));
    // The deal is complete when the number of joins reaches the number of pairs dealt.
    if (pairsJoined() == pairsDealt_)
        dealCompleted();
}

void WordMatchingFrame::missed() {
    board_->unmarkOpenCells();
    if (soundHintBox_->isChecked())
        effects_.play(QString::fromLatin1(kMissSound));
}

void WordMatchingFrame::dealCompleted() {
    // The deal is done: its time no longer runs, during the pause or under the messages that follow.
    countdownTimer_.stop();
    // Words still left lead to the pause before the next deal; none left leads to the win.
    if (words_.isEmpty())
        enterWinPause();
    else
        enterDealPause();
}

void WordMatchingFrame::enterDealPause() {
    phase_ = Phase::DealPause;
    // ClipPlayer is stopped before clipEffects_ plays the pass sound on it.
    services_.sound.stopSound(SoundPlay::ClipPlayer);
    clipEffects_.play(QString::fromLatin1(kPassSound));
    dealPauseTimer_.start();
}

void WordMatchingFrame::enterWinPause() {
    phase_ = Phase::WinPause;
    winPauseTimer_.start();
}

void WordMatchingFrame::tick() {
    // While untimed, ticks still arrive but change nothing, so the time left freezes.
    if (untimedBox_->isChecked())
        return;
    // Example: with 60 seconds, 60 ticks count down to 0, and the 61st tick ends the deal.
    if (secondsLeft_ > 0) {
        --secondsLeft_;
        showSeconds(secondsLeft_);
        return;
    }
    enterTimeUp();
}

void WordMatchingFrame::enterTimeUp() {
    phase_ = Phase::TimeUp;
    // Every timer is stopped before the warning, so no tick or pending step runs while the message
    // is shown.
    stopDeal();
    effects_.play(QString::fromLatin1(kTimeUpSound));
    services_.app.prompts.warning(QString::fromUtf8(kTimeUpMessage));
    showSeconds(gameTime_);
    // The lesson is loaded again from its start, so the words already dealt come back.
    enterLoading();
}

void WordMatchingFrame::enterWon() {
    // No timer is started here; the frame stays in Won until a new load.
    phase_ = Phase::Won;
    clearBoard();
    joins_.clear();
    pairs_.clear();
    pairsDealt_ = 0;
    effects_.play(QString::fromLatin1(kWinSound));
    services_.app.prompts.information(QString::fromUtf8(kWinMessage));
}

void WordMatchingFrame::untimedToggled(bool untimed) {
    // Unticking does nothing, and the box stays disabled until loadLesson enables it again.
    if (!untimed)
        return;
    // Once ticked it stays so until the next load; the gauge stands full while no time runs.
    untimedBox_->setEnabled(false);
    showSeconds(gameTime_);
}

QString WordMatchingFrame::soundCodeOf(const QString& displayForm) const {
    const int display = sounds_.fieldIndex(QStringLiteral("FullDispStr"));
    const int code = sounds_.fieldIndex(QStringLiteral("SoundCode"));
    // A table without either column gives an empty code, so the word is neither spoken nor tied to
    // a code when judged.
    if (display < 0 || code < 0)
        return {};
    // A linear scan: the first row whose display form matches gives the code.
    for (int row = 0; row < sounds_.recordCount(); ++row) {
        if (sounds_.cell(row, display).toString() == displayForm)
            return sounds_.cell(row, code).toString();
    }
    return {};
}

void WordMatchingFrame::speakWord(const QString& displayForm) {
    if (!speakBox_->isChecked())
        return;
    // A word without a clip is not spoken.
    const QString soundCode = soundCodeOf(displayForm);
    if (!soundCode.isEmpty())
        services_.playSound(soundCode, speedSlider_->value(), false);
}

void WordMatchingFrame::judgeWord(const QString& displayForm, DrillOutcome outcome) {
    // Without a review service, picks are not judged.
    if (services_.review)
        services_.review->judgeWord(soundCodeOf(displayForm), displayForm, lessonName(), Drill::Game,
                                    outcome);
}

void WordMatchingFrame::showSeconds(int seconds) {
    // The range is reset on each call, so the gauge follows gameTime_; with "%p%", 30 seconds of
    // 60 shows 50%.
    countdownGauge_->setRange(0, gameTime_);
    countdownGauge_->setValue(seconds);
}

}  // namespace yx
