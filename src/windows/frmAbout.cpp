// The About box.

#include "windows/frmAbout.h"
#include "ui_frmAbout.h"

#include "desktop/ProgramIcon.h"
#include "widgets/TextRoom.h"

namespace {

// Used for the window title and the title label.
const QString ApplicationTitle = QStringLiteral("Kestrin");

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::frmAbout>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    const QIcon icon = programIcon();
    setWindowIcon(icon);
    // The icon is drawn at the size the design gives picIcon.
    ui->picIcon->setPixmap(icon.pixmap(ui->picIcon->size()));

    setWindowTitle(tr("About %1").arg(ApplicationTitle));
    ui->lblVersion->setText(
        tr("Version %1.%2.%3").arg(KESTRIN_VERSION_MAJOR).arg(KESTRIN_VERSION_MINOR).arg(KESTRIN_VERSION_PATCH));
    ui->lblTitle->setText(ApplicationTitle);
    // The designed disclaimer text holds a %1 that takes the maintainer address.
    ui->lblDisclaimer->setText(ui->lblDisclaimer->text().arg(QStringLiteral(KESTRIN_MAINTAINER_EMAIL)));
    // With no rooms passed, TextRoom makes its own.
    TextRoom({this}).grow();
    // The fixed size is taken only after grow(), so it is the grown size, not the designed one.
    setFixedSize(size());

    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

frmAbout::~frmAbout() = default;
