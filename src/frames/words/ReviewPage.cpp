/*
 * Builds the "完成:" and "总共:" counter texts for the review pages, so a bare caption and a numbered
 * one, such as doneText(3) giving "完成:3", always share one caption.
 */
#include "frames/words/ReviewPage.h"

#include "ui/Skin.h"

namespace yx {

QString doneCaption() {
    return QStringLiteral("完成:");
}

QString totalCaption() {
    return QStringLiteral("总共:");
}

QFont counterFont() {
    return Skin::chineseFont(14, true);
}

QString doneText(int done) {
    return doneCaption() + QString::number(done);
}

QString totalText(int total) {
    return totalCaption() + QString::number(total);
}

}  // namespace yx
