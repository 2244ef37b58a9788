#pragma once

#include <functional>

class QObject;
class QWidget;

// Runs work right after the widget's next paint, so that what the user waits
// to see is on screen before slower work that can follow (decoding a
// photograph, for one). A widget that is not shown gets no paint, nor does a
// window the window system keeps covered: then the work runs at the next
// turn of the event loop, or after a short while at the latest. Nothing runs
// once context is gone.
void runAfterNextPaint(QWidget *widget, QObject *context, std::function<void()> work);
