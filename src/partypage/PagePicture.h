#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// A character's picture as the party page carries it: read from its file,
// scaled down to at most MaxSide pixels on its long side and encoded as a
// data URI, or, when the file cannot be used, why not. Only a regular file
// is read, so a pipe or a device in place of a picture never keeps the
// page waiting.
struct PagePicture
{
    static constexpr int MaxSide = 512;

    // "data:image/jpeg;base64,..." or "data:image/png;base64,...", or empty.
    QByteArray dataUri;
    QSize size;
    // A sentence naming what went wrong; empty when dataUri is set.
    QString problem;

    bool isReady() const { return !dataUri.isEmpty(); }

    static PagePicture read(const QString &path);
};
