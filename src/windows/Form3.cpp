// The picture viewer.

#include "windows/Form3.h"
#include "ui_Form3.h"

#include "widgets/Twips.h"

#include <QPixmap>
#include <QScreen>
#include <QShortcut>

namespace {

// The window's size while it holds no picture.
constexpr QSize EmptySize(twipsToPixels(4965), twipsToPixels(3405));

} // namespace

Form3::Form3(const QPixmap &picture, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::Form3>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->TrumpCard->setPixmap(picture);
    ui->TrumpCard->setGeometry(QRect(QPoint(0, 0), picture.size()));
    // A picture larger than the screen shows its top left part.
    const QSize room = screen()->availableGeometry().size();
    resize((picture.isNull() ? EmptySize : picture.size()).boundedTo(room));
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);
}

Form3::~Form3() = default;
