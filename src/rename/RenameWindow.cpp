// The Rename Character window: a name box, Rename and Cancel.

#include "rename/RenameWindow.h"

#include "ui_RenameWindow.h"

RenameWindow::RenameWindow(const QString &name, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::RenameWindow>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    // As the entry form's name box: a longer name from a save set widens
    // the limit so that it is not cut, and one too long to edit is held.
    QLineEdit *box = ui->txtNewName;
    if (HeldTexts::tooLongToEdit(name)) {
        m_held.hold(box, name);
    } else {
        box->setMaxLength(std::max(box->maxLength(), int(name.size())));
        box->setText(name);
    }
    box->selectAll();
    box->setFocus();
    connect(ui->btnRename, &QPushButton::clicked, this, [this] { emit renameRequested(m_held.text(ui->txtNewName)); });
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

RenameWindow::~RenameWindow() = default;

void RenameWindow::retry()
{
    ui->txtNewName->setFocus();
    ui->txtNewName->selectAll();
}
