#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrin"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kestrin"));
    window.show();
    return app.exec();
}
