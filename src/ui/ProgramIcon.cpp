#include "ui/ProgramIcon.h"

#include <QIconEngine>

#include <memory>

// The resources live in a static library, so they must be registered
// before use; registering them again is harmless. Q_INIT_RESOURCE must be
// used outside any namespace.
static void registerResources()
{
    Q_INIT_RESOURCE(kestrin);
}

namespace {

// Reads the scalable picture only when a picture of the icon is first asked
// for: loading the SVG support is not needed to show the window.
class DeferredIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QIconEngine *clone() const override { return new DeferredIconEngine; }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }

private:
    const QIcon &icon()
    {
        if (!m_icon) {
            registerResources();
            m_icon = std::make_unique<QIcon>(QStringLiteral(":/icons/kestrin.svg"));
        }
        return *m_icon;
    }

    std::unique_ptr<QIcon> m_icon;
};

} // namespace

QIcon programIcon()
{
    return QIcon(new DeferredIconEngine);
}
