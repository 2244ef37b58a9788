// The Add Picture window.

#include "windows/Form2.h"
#include "ui_Form2.h"

#include "dialogs/Dialogs.h"
#include "dialogs/StartFolders.h"
#include "widgets/CaptionRoom.h"
#include "widgets/LabelRoom.h"
#include "widgets/TextRoom.h"

#include <QPixmap>

namespace {

// Every picture file is still reachable through "All files".
const char PictureFilter[] = QT_TRANSLATE_NOOP("Form2", "Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)");

} // namespace

Form2::Form2(Dialogs &dialogs, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Form2>())
    , m_dialogs(dialogs)
{
    // The controls must exist before their captions are measured and grown.
    ui->setupUi(this);
    // One set of rooms is shared by giveCaptionsRoom and TextRoom; this local outlives the
    // temporary TextRoom, as that constructor requires.
    LabelRooms rooms;
    giveCaptionsRoom(this, rooms);
    TextRoom({this}, rooms).grow();
    // Each opening builds a new window, so m_fileName starts empty every time.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(ui->btnOpen, &QPushButton::clicked, this, &Form2::btnOpen_Click);
    connect(ui->btnOk, &QPushButton::clicked, this, &Form2::btnOk_Click);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

Form2::~Form2() = default;

void Form2::btnOpen_Click()
{
    FileRequest request;
    request.mode = FileRequest::Mode::Open;
    // The file request starts from the picture chosen last in this window, if any.
    request.fileName = m_fileName;
    request.filter = tr(PictureFilter);
    request.directory = StartFolders::folder(StartFolders::Kind::Pictures);
    const std::optional<QString> chosen = m_dialogs.chooseFile(this, request);
    if (!chosen)
        return; // the earlier choice and its preview stay
    // The folder is remembered even when the file then fails to load.
    StartFolders::remember(StartFolders::Kind::Pictures, *chosen);

    const std::optional<QImage> picture = m_dialogs.loadPicture(*chosen);
    if (!picture) {
        // Ok stores what the preview shows, and that is now nothing.
        m_fileName.clear();
        // Clearing both keeps the preview and m_fileName in agreement for Ok.
        showPicture(QImage());
        m_dialogs.showMessage(this, tr("Could not load image"));
        return;
    }
    m_fileName = *chosen;
    showPicture(*picture);
}

void Form2::btnOk_Click()
{
    // Sends the empty path when no picture loaded, as the signal's comment allows.
    emit pictureChosen(m_fileName);
    accept();
}

void Form2::showPicture(const QImage &picture)
{
    const QPixmap pixmap = QPixmap::fromImage(picture);
    ui->Image1->setPixmap(pixmap);
    // The label stands at a fixed place, not in a layout, so it is sized to the picture by hand;
    // an empty image shrinks it to nothing.
    ui->Image1->resize(pixmap.size());
}
