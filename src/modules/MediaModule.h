#pragma once

#include <QtPlugin>

class MediaBackend;
class QObject;

// What the Media module offers the program. The module, with Qt Multimedia
// and the libraries it needs, is loaded only when the first music file is
// taken.
class MediaModule
{
public:
    virtual ~MediaModule() = default;

    // A new player of music files, owned by parent.
    virtual MediaBackend *createBackend(QObject *parent) = 0;
};

#define KestrinMediaModule_iid "org.kestrin.MediaModule/1.0"
Q_DECLARE_INTERFACE(MediaModule, KestrinMediaModule_iid)
