#pragma once

#include <QDialog>

#include <memory>

class Dialogs;
class QImage;

namespace Ui {
class Form2;
}

// The Add Picture window: the user opens a picture, sees it at its own size
// and confirms it with Ok. Not modal; closing it discards it, so every
// opening starts with no picture chosen.
class Form2 : public QDialog
{
    Q_OBJECT

public:
    explicit Form2(Dialogs &dialogs, QWidget *parent = nullptr);
    ~Form2() override;

signals:
    // Ok was pressed: the picture last opened successfully, or the empty
    // path when there is none.
    void pictureChosen(const QString &path);

private:
    void btnOpen_Click();
    void btnOk_Click();
    void showPicture(const QImage &picture);

    std::unique_ptr<Ui::Form2> ui;
    Dialogs &m_dialogs;
    QString m_fileName;
};
