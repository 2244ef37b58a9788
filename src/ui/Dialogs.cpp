/*
 * Shows the program's message boxes and file choosers with Qt's standard dialogs, and reads
 * picture files for them. readPictureFile has three outcomes: an empty path gives an empty image,
 * a path that is not a regular file or does not decode gives nothing, and any other path gives the
 * decoded image. loadPicture only forwards to it.
 */
#include "ui/Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>

std::optional<QImage> readPictureFile(const QString &path)
{
    if (path.isEmpty())
        return QImage();
    // Only a regular file: reading a named pipe or a terminal waits for a
    // writer that may never come, and the window would freeze.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QImageReader reader(path);
    // Applies the orientation stored in the file, so a rotated photo shows upright.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

MessageAnswer QtDialogs::showMessage(QWidget *parent, const QString &text, MessageButtons buttons,
                                     const QString &title)
{
    QMessageBox box(parent);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Kestrin") : title);
    box.setText(text);
    // Ok alone gives an information box whose answer is always Ok; any other buttons value gives
    // the Yes, No and Cancel question.
    if (buttons == MessageButtons::Ok) {
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MessageAnswer::Ok;
    }
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    // Escape and closing the box answer Cancel, as does any result other than Yes and No.
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
    }
}

std::optional<QString> QtDialogs::chooseFile(QWidget *parent, const FileRequest &request)
{
    QFileDialog dialog(parent);
    const bool saving = request.mode == FileRequest::Mode::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setWindowTitle(saving ? QObject::tr("Save") : QObject::tr("Open"));
    if (!request.filter.isEmpty())
        dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // A cancelled dialog, or an accepted one with no file, gives nothing; otherwise the first
    // chosen file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QImage> QtDialogs::loadPicture(const QString &path)
{
    return readPictureFile(path);
}
