// The Media module's entry, which makes the Qt Multimedia backend.

#include "media/MediaPlugin.h"

#include "media/MultimediaBackend.h"

MediaBackend *MediaPlugin::createBackend(QObject *parent)
{
    return new MultimediaBackend(parent);
}
