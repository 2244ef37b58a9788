// The progress window of a printing or an export, and its Cancel.

#include "print/SheetsProgress.h"

#include <algorithm>

namespace {

constexpr int Steps = 1000;

} // namespace

SheetsProgress::SheetsProgress(const QString &label, QWidget *parent, std::chrono::milliseconds showAfter)
    : m_dialog(label, tr("&Cancel"), 0, Steps, parent)
{
    m_dialog.setObjectName(QStringLiteral("prgSheets"));
    m_dialog.setWindowTitle(tr("Character Sheets"));
    // Modal, so that the roster cannot change under the sheets while the
    // window answers.
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
    m_dialog.setMinimumDuration(int(showAfter.count()));
    // The clock that decides when the window shows starts here.
    m_dialog.setValue(0);
}

bool SheetsProgress::advance(double done)
{
    // Once shown, a modal progress window lets the events through here.
    m_dialog.setValue(std::clamp(int(done * Steps), 1, Steps));
    return !m_dialog.wasCanceled();
}
