#pragma once

#include "ui_Form1.h"

#include <QMainWindow>

// Kestrin's main window as its layout file builds it and nothing more: the
// same controls with their texts, sizes, fonts and tips, but no command
// wired, no list column measured, no roster. Set against Kestrin's window it
// parts what Qt's controls cost from what Kestrin's own code adds.
class ControlsWindow : public QMainWindow
{
public:
    ControlsWindow() { m_ui.setupUi(this); }

private:
    Ui::Form1 m_ui;
};
