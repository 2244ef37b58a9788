#pragma once

#include "widgets/HeldTexts.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class RenameWindow;
}

// The window of Edit > Rename Character...: the character's name in a box
// to change. It only asks; the command checks the name and renames.
class RenameWindow : public QDialog
{
    Q_OBJECT

public:
    // Shown over parent, which it keeps from other input meanwhile.
    explicit RenameWindow(const QString &name, QWidget *parent = nullptr);
    ~RenameWindow() override;

    // The name was refused: the box is chosen again for another try.
    void retry();

signals:
    // Rename was pressed with name in the box.
    void renameRequested(const QString &name);

private:
    std::unique_ptr<Ui::RenameWindow> ui;
    // A name from a save set too long to edit is kept whole until replaced.
    HeldTexts m_held;
};
