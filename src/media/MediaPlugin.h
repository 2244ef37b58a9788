#pragma once

#include "modules/MediaModule.h"

#include <QObject>

// The Media module's entry: the program finds it by its interface.
class MediaPlugin : public QObject, public MediaModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KestrinMediaModule_iid)
    Q_INTERFACES(MediaModule)

public:
    MediaBackend *createBackend(QObject *parent) override;
};
