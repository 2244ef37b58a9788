// One open/save dialog whose settings persist between uses.

#include "dialogs/FileDialog.h"

#include "dialogs/Dialogs.h"

#include <QRegularExpression>
#include <QStringList>

QString qtNameFilter(const QString &filter)
{
    if (filter.isEmpty())
        return QString();
    // Matches a final parenthesised group and the spaces around it: "Text files (*.txt)" becomes
    // "Text files". It is static, so it is compiled once.
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Parts are taken in pairs; a trailing description without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingPatterns);
        QString patterns = parts[i + 1].trimmed();
        // "*.txt;*.csv" becomes "*.txt *.csv", the separator Qt's filters use.
        patterns.replace(u';', u' ');
        filters << QStringLiteral("%1 (%2)").arg(description.trimmed(), patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

QString qtDefaultSuffix(const QString &defaultExt)
{
    QString suffix = defaultExt.trimmed();
    // At most one leading "*" and then one "." are removed.
    if (suffix.startsWith(u'*'))
        suffix.remove(0, 1);
    if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    return suffix;
}

void FileDialog::ShowOpen()
{
    show(false);
}

void FileDialog::ShowSave()
{
    show(true);
}

void FileDialog::show(bool saving)
{
    FileRequest request;
    request.mode = saving ? FileRequest::Mode::Save : FileRequest::Mode::Open;
    request.fileName = m_fileName;
    request.filter = qtNameFilter(m_filter);
    request.defaultSuffix = qtDefaultSuffix(m_defaultExt);
    request.directory = StartFolders::folder(m_kind);
    // A cancelled dialog changes neither the name nor the start folder; a chosen file becomes the
    // next proposed name and its folder is remembered for this kind.
    if (const std::optional<QString> chosen = m_dialogs.chooseFile(m_parent, request)) {
        m_fileName = *chosen;
        StartFolders::remember(m_kind, *chosen);
    }
}
