/*
 * Returns the publisher's texts as fixed strings and builds the two mailto links used by the
 * program. Both links go through mailUrl, which percent-encodes the subject and the CRLF-joined
 * body lines, so the whole link stays ASCII.
 */
#include "app/Publisher.h"

namespace yx::publisher {

// Placeholders: the example.com addresses are reserved and reach nobody.
QString productUrl() {
    return QStringLiteral("https://www.example.com/yuexue");
}
QString supportMail() {
    return QStringLiteral("support@example.com");
}
QString supportChatUrl() {
    return QStringLiteral("https://www.example.com/yuexue/chat");
}
QString creditChinese() {
    return QStringLiteral("悦学软件工作室（出版者名称待定）");
}
QString creditEnglish() {
    return QStringLiteral("Yuexue Studio (publisher to be named)");
}
QString creditYears() {
    return QStringLiteral("2014-2026");
}
QString mailGreeting() {
    return QStringLiteral("您好！");
}

// Each part is zero-padded: the year to four digits, the month and the day to two, so month 3
// becomes "03".
QString chineseDate(const QDate& date) {
    return QStringLiteral("%1年%2月%3日")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

namespace {

// A mailto link with the subject and body percent-encoded; "%0D%0A" is the line break of the body.
QUrl mailUrl(const QString& subject, const QStringList& bodyLines) {
    // toPercentEncoding keeps only unreserved ASCII characters, so fromLatin1 reads the result
    // without loss.
    const QByteArray body = QUrl::toPercentEncoding(bodyLines.join(QStringLiteral("\r\n")));
    return QUrl(QStringLiteral("mailto:") + supportMail() + QStringLiteral("?subject=") +
                    QString::fromLatin1(QUrl::toPercentEncoding(subject)) + QStringLiteral("&body=") +
                    QString::fromLatin1(body),
                QUrl::StrictMode);
}

}  // namespace

QUrl feedbackMailUrl(const QDate& today) {
    // The body is the greeting, a blank line, the date line, the software line, an empty feedback
    // line for the learner to fill, and a final blank line.
    return mailUrl(QStringLiteral("《悦学—晨风教程「初级」》用户反馈信息"),
                   {mailGreeting(), QString(), QStringLiteral("     日    期：") + chineseDate(today),
                    QStringLiteral("     软件名称：悦学—晨风教程「初级」v2.0 Build 2014.09.22"),
                    QStringLiteral("     反馈问题："), QString()});
}

QUrl letterMailUrl() {
    // The greeting is followed by six empty strings, so the joined body is the greeting and then
    // six line breaks.
    return mailUrl(QStringLiteral("《悦学—晨风教程「初级」》用户来信"),
                   {mailGreeting(), QString(), QString(), QString(), QString(), QString(), QString()});
}

}  // namespace yx::publisher
