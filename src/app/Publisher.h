#pragma once
// The publisher's addresses and texts shown by the program (product page, support mail, chat account,
// credits). They are placeholders that a publisher sets here, in this one place, before release.

#include <QDate>
#include <QString>
#include <QUrl>

namespace yx::publisher {

QString productUrl();
QString supportMail();
QString supportChatUrl();
QString creditChinese();
QString creditEnglish();
QString creditYears();
QString mailGreeting();

// The version text of the about box.
inline QString versionText() {
    return QStringLiteral("2.0 Build 2014.09.22");
}

// "2015年03月05日"
QString chineseDate(const QDate& date);
// The feedback mail of the help bar, dated `today`.
QUrl feedbackMailUrl(const QDate& today);
// The letter of the home page's mail link.
QUrl letterMailUrl();

}  // namespace yx::publisher
