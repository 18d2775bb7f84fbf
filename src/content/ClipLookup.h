#pragma once
// Where the clip of a sound code lies. Characters 1–5 ("QELTD" word, "QELTK" text sentence, compared with
// case) choose the kind, characters 6–7 the lesson number: lessons up to 24 are in the "01" database and
// table of the kind, lessons from 25 in the "02" ones. The whole code is the key of the clip's row.

#include <QString>

#include <optional>

namespace yx {

struct ClipLocation {
    QString database;  // e.g. "JapaneseWordSound01"
    QString table;     // e.g. "Word01"
    bool operator==(const ClipLocation&) const = default;
};

// The clip's database and table; nullopt for any other prefix (no query is made). Throws yx::Error when
// the prefix matches but characters 6–7 are not a number.
std::optional<ClipLocation> ClipLookup(const QString& soundCode);

}  // namespace yx
