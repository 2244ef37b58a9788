// Qt's message boxes and file dialogs behind the Dialogs seam.

#include "dialogs/Dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QAbstractButton>
#include <QMessageBox>

#include <memory>

std::optional<QImage> readPictureFile(const QString &path, QSize bounds)
{
    // An empty path gives a value holding a null image, which callers can tell apart from the
    // failure that no value stands for.
    if (path.isEmpty())
        return QImage();
    // Only a regular file: reading a named pipe or a terminal waits for a
    // writer that may never come, and the window would freeze.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QImageReader reader(path);
    // Orientation recorded in the file, such as a camera's rotation, is applied while reading.
    reader.setAutoTransform(true);
    // reader.size() reads only the header, so the scaled size is set before decoding: 4000x3000
    // into 800x800 decodes at 800x600. expandedTo keeps a thin picture from scaling to nothing:
    // 10000x2 into 100x100 gives 100x0, raised to 100x1. An unknown size is read in full.
    if (const QSize size = reader.size(); bounds.isValid() && size.isValid()
                                          && (size.width() > bounds.width() || size.height() > bounds.height()))
        reader.setScaledSize(size.scaled(bounds, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

MessageAnswer QtDialogs::showMessage(QWidget *parent, const QString &text, MessageButtons buttons,
                                     const QString &title)
{
    // isAsking() stays true until return, including while exec() runs its own event loop.
    const OpenQuestion open(*this);
    QMessageBox box(parent);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Kestrin") : title);
    box.setText(text);
    if (buttons == MessageButtons::Ok) {
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        // Whatever closes an Ok box, the answer is Ok.
        box.exec();
        return MessageAnswer::Ok;
    }
    box.setIcon(QMessageBox::Question);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Escape or closing the box answers No here and Cancel for the three-button kinds.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    // Replace and Add Beside are the Yes and No buttons renamed, so the caller reads them as Yes
    // and No.
    if (buttons == MessageButtons::ReplaceAddBesideCancel) {
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("Dialogs", "&Replace"));
        box.button(QMessageBox::No)->setText(QCoreApplication::translate("Dialogs", "&Add Beside"));
        box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Dialogs", "&Cancel"));
    }
    box.setDefaultButton(QMessageBox::Yes);
    // Cancel and any other way of closing the box give Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
    }
}

namespace {

// An open dialog takes a typed name as it stands when that file exists
// ("AutoSaveFiles"), and otherwise tries it with the default suffix
// ("party" for "party.txt"). Qt's own check of existing files would add the
// suffix first, so the dialog accepts any name and checks it here.
class OpenFileDialog : public QFileDialog
{
public:
    OpenFileDialog(QWidget *parent, const QString &directory, const QString &suffix)
        : QFileDialog(parent, QString(), directory), m_suffix(suffix)
    {
        // AnyFile stops Qt from refusing a name whose file lacks the suffix; accept does the check
        // instead.
        setFileMode(QFileDialog::AnyFile);
    }

    void accept() override
    {
        const QStringList typed = selectedFiles();
        // Only a single typed name that does not exist is tried again; an existing one is taken as
        // it stands.
        if (typed.size() == 1 && !QFileInfo::exists(typed.constFirst())) {
            const QString withSuffix = typed.constFirst() + u'.' + m_suffix;
            // For "party" with suffix "txt", "party.txt" is tried; when that is missing too, the
            // warning shows and the dialog stays open, since the base accept is not reached.
            if (m_suffix.isEmpty() || !QFileInfo::exists(withSuffix)) {
                QMessageBox::warning(this, windowTitle(),
                                     QCoreApplication::translate("Dialogs", "%1\nFile not found.")
                                         .arg(QFileInfo(typed.constFirst()).fileName()));
                return;
            }
            // Replacing the selection makes selectedFiles(), read after exec(), give the suffixed
            // path.
            selectFile(withSuffix);
        }
        QFileDialog::accept();
    }

private:
    QString m_suffix;
};

} // namespace

std::optional<QString> QtDialogs::chooseFile(QWidget *parent, const FileRequest &request)
{
    const OpenQuestion open(*this);
    const bool saving = request.mode == FileRequest::Mode::Save;
    // The unique_ptr deletes the dialog when the function returns, after its selection has been
    // read.
    std::unique_ptr<QFileDialog> dialog;
    if (saving) {
        // A save dialog needs no subclass: Qt appends the default suffix to a typed name itself.
        dialog = std::make_unique<QFileDialog>(parent, QString(), request.directory);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setDefaultSuffix(request.defaultSuffix);
    } else {
        dialog = std::make_unique<OpenFileDialog>(parent, request.directory, request.defaultSuffix);
    }
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setWindowTitle(saving ? QObject::tr("Save") : QObject::tr("Open"));
    if (!request.filter.isEmpty())
        dialog->setNameFilter(request.filter);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    // An accepted dialog with nothing selected counts as cancelled.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog->selectedFiles().constFirst();
}

std::optional<QImage> QtDialogs::loadPicture(const QString &path)
{
    // No bounds are given, so the picture is read at full size.
    return readPictureFile(path);
}
