// The review store at the size of years of use: 10 000 cards and 100 000 log rows. Measures today's due list
// as "今日复习" reads it (a page of the oldest due cards and the due count), the whole list as
// `yuexue-review due` prints it, the home page's due count, and one answer written (what every drill does per
// judgement).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

#include "frames/review/DailyReviewFrame.h"
#include "review/ReviewStore.h"

namespace yx {
namespace {

constexpr int kCards = 10000;
constexpr int kLogRows = 100000;
const QDate kFirstDay(2025, 1, 1);

// A store filled through record(): 10 answers per card spread over a year, so due days spread out too.
class FilledStore {
public:
    FilledStore() : store_(std::make_unique<ReviewStore>(folder_.filePath(QStringLiteral("Review.db")))) {
        for (int round = 0; round < kLogRows / kCards; ++round) {
            for (int card = 0; card < kCards; ++card) {
                const QDateTime when(kFirstDay.addDays(round * 36 + card % 30), QTime(10, 0));
                store_->record(judgement(card, round), when);
            }
        }
    }
    ReviewStore& store() { return *store_; }
    // Day `offset` of the store's history: the last answers were given on days 324 … 353.
    static qint64 day(int offset) { return kFirstDay.addDays(offset).toJulianDay(); }

    static Judgement judgement(int card, int round) {
        const QString code = QStringLiteral("L%1W%2").arg(card / 40, 3, 10, QLatin1Char('0')).arg(card % 40);
        const Grade grade = (card + round) % 7 == 0 ? Grade::Again : Grade::Good;
        return {{CardKind::Word, code},   code, QStringLiteral("第%1课").arg(card / 40 + 1), grade,
                QStringLiteral("recall"), 3.0};
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<ReviewStore> store_;
};

FilledStore& filledStore() {
    static FilledStore store;
    return store;
}

// Argument: the day of the history taken as today; the later, the more cards are due.
void todaysDueList(benchmark::State& state) {
    ReviewStore& store = filledStore().store();
    const qint64 today = FilledStore::day(static_cast<int>(state.range(0)));
    int due = 0;
    for (auto _ : state) {
        const std::vector<ReviewCard> page = store.dueCards(today, DailyReviewFrame::kPageSize);
        due = page.empty() ? 0 : store.dueCount(today);
        benchmark::DoNotOptimize(due);
    }
    state.counters["due"] = due;
    state.counters["cards"] = store.cardCount();
    state.counters["log"] = store.logCount();
}
BENCHMARK(todaysDueList)->Arg(360)->Arg(370)->Arg(400)->Unit(benchmark::kMillisecond);

void wholeDueList(benchmark::State& state) {
    ReviewStore& store = filledStore().store();
    const qint64 today = FilledStore::day(static_cast<int>(state.range(0)));
    size_t due = 0;
    for (auto _ : state) {
        due = store.dueCards(today).size();
        benchmark::DoNotOptimize(due);
    }
    state.counters["due"] = static_cast<double>(due);
}
BENCHMARK(wholeDueList)->Arg(360)->Arg(370)->Arg(400)->Unit(benchmark::kMillisecond);

void todaysDueCount(benchmark::State& state) {
    ReviewStore& store = filledStore().store();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.dueCount(FilledStore::day(400)));
    }
}
BENCHMARK(todaysDueCount)->Unit(benchmark::kMillisecond);

// One answer, committed on its own: a card whose first answer today moves its schedule.
void answerWritten(benchmark::State& state) {
    ReviewStore& store = filledStore().store();
    int day = 500;
    int card = 0;
    for (auto _ : state) {
        store.record(FilledStore::judgement(card, 0), QDateTime(kFirstDay.addDays(day), QTime(9, 0)));
        if (++card == kCards) {
            card = 0;
            ++day;
        }
    }
}
BENCHMARK(answerWritten)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yx
