#pragma once

#include "print/CharacterSheets.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <chrono>

class QWidget;

// The progress window of a printing or an export: it shows only when the
// work runs longer than showAfter, and its Cancel stops the work at the next
// piece of text or page.
class SheetsProgress
{
    Q_DECLARE_TR_FUNCTIONS(SheetsProgress)

public:
    static constexpr std::chrono::milliseconds ShowAfter{500};

    SheetsProgress(const QString &label, QWidget *parent, std::chrono::milliseconds showAfter = ShowAfter);

    // Moves the bar, keeps the window answering once it shows, and answers
    // false when Cancel has been pressed.
    bool advance(double done);

private:
    QProgressDialog m_dialog;
};
