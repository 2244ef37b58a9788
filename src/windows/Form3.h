#pragma once

#include <QWidget>

#include <memory>

class QPixmap;

namespace Ui {
class Form3;
}

// The picture viewer: shows one picture at its own size in a window just
// large enough for it. Escape closes it; closing it discards it.
class Form3 : public QWidget
{
    Q_OBJECT

public:
    // The window keeps this picture for its whole life.
    explicit Form3(const QPixmap &picture, QWidget *parent = nullptr);
    ~Form3() override;

private:
    std::unique_ptr<Ui::Form3> ui;
};
