/*
 * Builds the tag contents from a request and renders them to bytes with TagLib, passing each
 * QString through UTF-8.
 */
#include "export/Id3Tag.h"

#include <taglib/id3v2tag.h>
#include <taglib/tstring.h>

#include <algorithm>

#include "export/ExportRequest.h"

namespace yx {

namespace {

TagLib::String toTagString(const QString& text) {
    return TagLib::String(text.toStdString(), TagLib::String::UTF8);
}

}  // namespace

ExportTags exportTags(const ExportRequest& request) {
    return {request.lesson, request.album, request.listPosition, QStringLiteral("Speech")};
}

QByteArray renderId3v2Tag(const ExportTags& tags) {
    TagLib::ID3v2::Tag tag;
    tag.setTitle(toTagString(tags.title));
    tag.setAlbum(toTagString(tags.album));
    // A negative track is written as 0, since the field is unsigned.
    tag.setTrack(static_cast<unsigned int>(std::max(tags.track, 0)));
    tag.setGenre(toTagString(tags.genre));
    const TagLib::ByteVector bytes = tag.render();
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

}  // namespace yx
