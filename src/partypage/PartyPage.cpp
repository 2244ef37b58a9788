// The party page: the characters as one self-contained HTML file.

#include "partypage/PartyPage.h"

#include "language/ProgramLanguage.h"
#include "model/Roster.h"
#include "partypage/PagePicture.h"
#include "persistence/SaveSetFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>
#include <vector>

namespace {

// Shown beside the cards on a desktop, left out on a phone (below 40 em),
// on paper in black on white; a card never parted over two pages where it
// fits on one. Long words and numbers wrap anywhere, so no text makes the
// page wider than the screen.
constexpr QStringView StyleSheet = uR"css(
:root { color-scheme: light dark; --bg: #faf8f3; --fg: #1d1b20; --muted: #5c5866; --card: #ffffff;
  --line: #d8d3c7; --head: #efebe1; --accent: #6b3a8c; }
@media (prefers-color-scheme: dark) {
  :root { --bg: #17161b; --fg: #ebe8f0; --muted: #a7a2b3; --card: #221f28; --line: #3b3743;
    --head: #2b2832; --accent: #cfa5ea; }
}
* { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body { margin: 0 auto; max-width: 80rem; padding: 1rem; background: var(--bg); color: var(--fg);
  font: 1rem/1.5 system-ui, "DejaVu Sans", sans-serif; overflow-wrap: anywhere; }
h1 { font-size: 1.6rem; margin: 0 0 .25rem; }
a { color: var(--accent); }
.note { color: var(--muted); margin: .25rem 0; }
.party { width: 100%; border-collapse: collapse; table-layout: fixed; margin: 1rem 0 1.5rem; }
.party th, .party td { padding: .35rem .5rem; border-bottom: 1px solid var(--line); text-align: left;
  vertical-align: top; }
.party caption { text-align: left; }
.party thead th { background: var(--head); font-size: .9rem; }
.party .name { width: 24%; }
.party .number { text-align: right; }
.cards { display: grid; grid-template-columns: repeat(auto-fill, minmax(min(100%, 24rem), 1fr)); gap: 1rem;
  margin-top: 1rem; }
.card { min-width: 0; background: var(--card); border: 1px solid var(--line); border-radius: .5rem;
  padding: 1rem; break-inside: avoid; page-break-inside: avoid; }
.card h2 { font-size: 1.3rem; margin: 0 0 .5rem; }
.card h3 { font-size: 1rem; margin: .75rem 0 .25rem; }
.card img { display: block; max-width: 100%; max-height: 20rem; width: auto; height: auto; border-radius: .25rem;
  margin: 0 0 .75rem; }
.values { display: grid; grid-template-columns: repeat(auto-fill, minmax(6.5rem, 1fr)); gap: .25rem .75rem;
  margin: 0; }
.values div { min-width: 0; }
.values dt { font-size: .8rem; color: var(--muted); }
.values dd { margin: 0; font-weight: 600; }
.text { white-space: pre-wrap; margin: 0; }
.subplots { margin: 0; }
.subplots dt { font-weight: 600; }
.subplots dd { margin: 0 0 .5rem; }
@media (max-width: 40em) {
  body { padding: .75rem; }
  .party { display: none; }
}
@media print {
  :root { --bg: #fff; --fg: #000; --muted: #444; --card: #fff; --line: #999; --head: #eee; --accent: #000; }
  body { max-width: none; padding: 0; }
  .cards { display: block; }
  .card { margin: 0 0 1rem; }
  a { text-decoration: none; }
}
)css";

// Nothing outside the page is fetched, and no script runs, even should a
// text get past the escaping.
constexpr QStringView Head
    = u"<head>\n<meta charset=\"utf-8\">\n"
      u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      u"<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src data:; "
      u"style-src 'unsafe-inline'\">\n"
      u"<meta name=\"color-scheme\" content=\"light dark\">\n"
      u"<meta name=\"generator\" content=\"Kestrin\">\n";

// Room for the markup around one character's texts.
constexpr qsizetype MarkupPerCharacter = 4096;

// Appends text as HTML text or a quoted attribute value: the five
// characters markup gives meaning to are written as references, and a NUL,
// which a browser would drop, as the replacement character.
void appendEscaped(QString &out, QStringView text)
{
    // The plain stretches between those characters go in whole.
    qsizetype plainFrom = 0;
    // plainFrom marks the start of the stretch not yet copied. It only moves past a character that
    // was replaced.
    for (qsizetype i = 0; i < text.size(); ++i) {
        QStringView reference;
        // Only these six code units are replaced. Every other one, surrogates included, stays in
        // its plain stretch.
        switch (text[i].unicode()) {
        case u'&': reference = u"&amp;"; break;
        case u'<': reference = u"&lt;"; break;
        case u'>': reference = u"&gt;"; break;
        case u'"': reference = u"&quot;"; break;
        case u'\'': reference = u"&#39;"; break;
        // A NUL becomes U+FFFD instead of vanishing in the browser.
        case 0: reference = u"\uFFFD"; break;
        default: continue;
        }
        // Copies the plain stretch before the replaced character, then its reference. For "a<b",
        // "a" and "&lt;" go out here, and plainFrom moves to the "b".
        out += text.sliced(plainFrom, i - plainFrom);
        out += reference;
        plainFrom = i + 1;
    }
    // The rest after the last replaced character, or the whole text when none was replaced.
    out += text.sliced(plainFrom);
}

// For text that becomes an argument of a translated sentence instead of going straight into the
// page.
QString escaped(QStringView text)
{
    QString out;
    appendEscaped(out, text);
    return out;
}

// <tag class="cls">escaped text</tag>
void appendElement(QString &out, QStringView tag, QStringView cls, QStringView text)
{
    // tag and cls are written as they stand, unescaped; only text is escaped. Callers therefore
    // pass literal names only, and an empty cls gives no class attribute.
    out += u'<';
    out += tag;
    if (!cls.isEmpty()) {
        out += u" class=\"";
        out += cls;
        out += u'"';
    }
    out += u'>';
    appendEscaped(out, text);
    out += u"</";
    out += tag;
    out += u">";
}

// One magic power on a card. name is the untranslated source text, translated when the card is
// written, and field picks that power's level from a record.
struct Power
{
    const char *name;
    qint16 CharacterRecord::*field;
};

// Powers in the order cards list them. QT_TRANSLATE_NOOP only marks the names for translation in
// the PartyPage context, where PartyPage::tr later looks them up.
const Power Powers[] = {
    {QT_TRANSLATE_NOOP("PartyPage", "Pattern Mastery"), &CharacterRecord::Pattern},
    {QT_TRANSLATE_NOOP("PartyPage", "Logrus Mastery"), &CharacterRecord::Logrus},
    {QT_TRANSLATE_NOOP("PartyPage", "Trump Artistry"), &CharacterRecord::Trump},
    {QT_TRANSLATE_NOOP("PartyPage", "Shape Shifting"), &CharacterRecord::ShapeShift},
    {QT_TRANSLATE_NOOP("PartyPage", "Power Words"), &CharacterRecord::PowerWords},
    {QT_TRANSLATE_NOOP("PartyPage", "Sorcery"), &CharacterRecord::Sorcery},
    {QT_TRANSLATE_NOOP("PartyPage", "Conjuration"), &CharacterRecord::Conjuration},
};

// The values every character has, in the order the entry form asks for them.
std::vector<std::pair<QString, QString>> values(const CharacterRecord &c)
{
    // The four attributes appear as their stored texts, and the last three as numbers formatted by
    // ProgramLanguage. The labels are translated afresh on each call.
    return {{PartyPage::tr("Psyche"), c.Psyche.text()},
            {PartyPage::tr("Strength"), c.Strength.text()},
            {PartyPage::tr("Endurance"), c.Endurance.text()},
            {PartyPage::tr("Warfare"), c.Warfare.text()},
            {PartyPage::tr("Luck"), ProgramLanguage::number(c.Luck)},
            {PartyPage::tr("Moon Stones"), ProgramLanguage::number(c.MoonStones)},
            {PartyPage::tr("Points in reserve"), ProgramLanguage::number(c.PointsInReserve)}};
}

// Of the values, those from Luck on are always numbers.
constexpr std::size_t NumberColumn = 4;

// Subplots are read at indices 1 through this count. Clamping keeps a stored count below 0 or
// above MaxSubplots from driving the loops outside that range.
int subplotCount(const CharacterRecord &c)
{
    return std::clamp(int(c.SubplotCount), 0, CharacterRecord::MaxSubplots);
}

// An estimate of the character's text in the page, used only to size the buffer. The name counts
// twice because the page writes it more than once.
qsizetype textSize(const CharacterRecord &c)
{
    qsizetype size = 2 * c.Name.size() + c.Psyche.text().size() + c.Strength.text().size()
        + c.Endurance.text().size() + c.Warfare.text().size() + c.BioText.size();
    for (int k = 1; k <= subplotCount(c); ++k)
        size += c.SubplotNames[std::size_t(k)].size() + c.SubplotText[std::size_t(k)].size();
    return size;
}

// The card's id and the target of the table's link: index 0 gives "c1".
QString anchor(int index)
{
    return QStringLiteral("c%1").arg(index + 1);
}

void appendTable(QString &out, const Roster &roster)
{
    // The caption and headings are translated, and they are escaped like any other text.
    out += u"<table class=\"party\">\n<caption class=\"note\">";
    appendEscaped(out, PartyPage::tr("The party at a glance"));
    out += u"</caption>\n<thead><tr><th scope=\"col\" class=\"name\">";
    appendEscaped(out, PartyPage::tr("Name"));
    out += u"</th>";
    // A default record serves only for its labels. The headings therefore come from the same list
    // as the cells and stay in step with them.
    const auto columns = values(CharacterRecord());
    for (std::size_t k = 0; k < columns.size(); ++k)
        appendElement(out, u"th", k >= NumberColumn ? u"number" : u"", columns[k].first);
    out += u"</tr></thead>\n<tbody>\n";
    // One row per character in roster order, the name linking to that character's card through the
    // same anchor.
    for (int i = 0; i < roster.RosterCount(); ++i) {
        const CharacterRecord &c = roster.at(i);
        out += u"<tr><th scope=\"row\"><a href=\"#";
        out += anchor(i);
        out += u"\">";
        appendEscaped(out, c.Name);
        out += u"</a></th>";
        const auto row = values(c);
        for (std::size_t k = 0; k < row.size(); ++k)
            appendElement(out, u"td", k >= NumberColumn ? u"number" : u"", row[k].second);
        out += u"</tr>\n";
    }
    out += u"</tbody>\n</table>\n";
}

void appendPicture(QString &out, const CharacterRecord &c, const PagePicture &picture)
{
    // A character without a picture file gets nothing, not even a note.
    if (c.ImageFile.isEmpty())
        return;
    if (!picture.isReady()) {
        out += u"<p class=\"note\">";
        // The file name, without its folder, and the reason are escaped before going into the
        // sentence, because the sentence itself is added unescaped.
        out += PartyPage::tr("The picture \"%1\" is left out: %2.")
                   .arg(escaped(QFileInfo(c.ImageFile).fileName()), escaped(picture.problem));
        out += u"</p>\n";
        return;
    }
    out += u"<img src=\"";
    // The data URI is all ASCII (a media type and base64 text), so it is added as Latin-1 without
    // escaping.
    out += QLatin1StringView(picture.dataUri);
    // Width and height are those of the encoded picture, so the browser keeps room for it before
    // it is drawn; the style sheet may still shrink it.
    out += QStringLiteral("\" width=\"%1\" height=\"%2\" alt=\"").arg(picture.size.width()).arg(picture.size.height());
    // The character's name serves as the alternative text.
    appendEscaped(out, c.Name);
    out += u"\">\n";
}

void appendCard(QString &out, int index, const CharacterRecord &c, const PagePicture &picture)
{
    // The id matches the table's link for the same index.
    out += u"<section class=\"card\" id=\"";
    out += anchor(index);
    out += u"\">\n";
    appendElement(out, u"h2", u"", c.Name);
    out += u'\n';
    appendPicture(out, c, picture);

    out += u"<dl class=\"values\">\n";
    // Every value is shown, empty texts included, so each card has the same fields in the same
    // order as the table.
    for (const auto &[name, value] : values(c)) {
        out += u"<div>";
        appendElement(out, u"dt", u"", name);
        appendElement(out, u"dd", u"", value);
        out += u"</div>\n";
    }
    out += u"</dl>\n";

    bool anyPower = false;
    // Only powers with a non-zero level are listed.
    for (const Power &power : Powers) {
        const qint16 level = c.*power.field;
        if (level == 0)
            continue;
        // exchange returns the old flag, so the heading and list open at the first listed power
        // only. A character without powers gets no Powers heading.
        if (!std::exchange(anyPower, true)) {
            appendElement(out, u"h3", u"", PartyPage::tr("Powers"));
            out += u"\n<dl class=\"values powers\">\n";
        }
        out += u"<div>";
        appendElement(out, u"dt", u"", PartyPage::tr(power.name));
        appendElement(out, u"dd", u"", ProgramLanguage::number(level));
        out += u"</div>\n";
    }
    // The list is closed only if the first listed power opened it.
    if (anyPower)
        out += u"</dl>\n";

    // The bio takes the text class, whose pre-wrap keeps its line breaks and runs of blanks. An
    // empty bio gets no heading.
    if (!c.BioText.isEmpty()) {
        appendElement(out, u"h3", u"", PartyPage::tr("Bio"));
        out += u'\n';
        appendElement(out, u"p", u"text bio", c.BioText);
        out += u'\n';
    }
    // Each subplot, from index 1, becomes a term with its name and a description with its text,
    // which keeps its line breaks.
    if (const int count = subplotCount(c); count > 0) {
        appendElement(out, u"h3", u"", PartyPage::tr("Subplots"));
        out += u"\n<dl class=\"subplots\">\n";
        for (int k = 1; k <= count; ++k) {
            appendElement(out, u"dt", u"", c.SubplotNames[std::size_t(k)]);
            appendElement(out, u"dd", u"text", c.SubplotText[std::size_t(k)]);
            out += u'\n';
        }
        out += u"</dl>\n";
    }
    out += u"</section>\n";
}

QString countSentence(int shown, int hidden)
{
    // With nothing hidden, the sentence is just the count: "1 character." or "5 characters.".
    if (hidden <= 0)
        return shown == 1 ? PartyPage::tr("1 character.")
                          : PartyPage::tr("%1 characters.").arg(ProgramLanguage::number(shown));
    // Otherwise the shown characters are set against the whole roster. Shown 3 and hidden 2 give
    // "3 of the roster's 5 characters are shown here; the filter hides the other 2."
    return (shown == 1
                ? PartyPage::tr("%1 of the roster's %2 characters is shown here; the filter hides the other %3.")
                : PartyPage::tr("%1 of the roster's %2 characters are shown here; the filter hides the other %3."))
        .arg(ProgramLanguage::number(shown), ProgramLanguage::number(shown + hidden), ProgramLanguage::number(hidden));
}

} // namespace

// hiddenCount is only for the count sentence; the page shows every character of the roster given
// to html.
PartyPage::PartyPage(QString title, int hiddenCount) : m_title(std::move(title)), m_hiddenCount(hiddenCount) {}

QString PartyPage::html(const Roster &roster) const
{
    // Pictures are read first, once each, so their encoded sizes enter the buffer estimate and
    // each card later uses its ready picture.
    std::vector<PagePicture> pictures;
    pictures.reserve(std::size_t(roster.RosterCount()));
    // The title counts twice, for the title element and the header note. The estimate only sizes
    // the reserve: when it is low, the buffer grows and nothing is lost.
    qsizetype size = StyleSheet.size() + Head.size() + 2 * m_title.size() + MarkupPerCharacter;
    for (int i = 0; i < roster.RosterCount(); ++i) {
        const CharacterRecord &c = roster.at(i);
        // A character without a picture file gets an empty PagePicture, and no file is read.
        pictures.push_back(c.ImageFile.isEmpty() ? PagePicture() : PagePicture::read(c.ImageFile));
        size += MarkupPerCharacter + 2 * textSize(c) + pictures.back().dataUri.size();
    }

    // One buffer for the whole page: a page of a million-character bio is
    // built without copying what is already written.
    QString out;
    out.reserve(size);
    out += u"<!DOCTYPE html>\n<html lang=\"";
    // The language code is itself a translation, so a translated program marks the page in its own
    // language.
    appendEscaped(out, tr("en", "the language of the page, as HTML names it"));
    out += u"\">\n";
    out += Head;
    out += u"<title>";
    // With a title, the element reads "The party: " and the title. The whole string is built first
    // and escaped once.
    appendEscaped(out, m_title.isEmpty() ? tr("The party") : tr("The party: ") + m_title);
    out += u"</title>\n<style>";
    out += StyleSheet;
    out += u"</style>\n</head>\n<body>\n<header>\n<h1>";
    appendEscaped(out, tr("The party"));
    out += u"</h1>\n";
    if (!m_title.isEmpty()) {
        // The title goes unescaped into the translated sentence, and appendElement escapes the
        // whole sentence.
        appendElement(out, u"p", u"note", tr("From the save set %1.").arg(m_title));
        out += u'\n';
    }
    // The roster's count is what the page shows; the hidden count comes from the constructor.
    appendElement(out, u"p", u"note count", countSentence(roster.RosterCount(), m_hiddenCount));
    out += u"\n</header>\n<main>\n";
    appendTable(out, roster);
    out += u"<div class=\"cards\">\n";
    // Cards follow the table in the same order and with the same indices, so each row's link finds
    // its card.
    for (int i = 0; i < roster.RosterCount(); ++i)
        appendCard(out, i, roster.at(i), pictures[std::size_t(i)]);
    out += u"</div>\n</main>\n</body>\n</html>\n";
    return out;
}

std::optional<FileError> PartyPage::write(const Roster &roster, const QString &path) const
{
    const QFileInfo target(path);
    // A path ending in a separator has no file name and is refused before anything is touched.
    if (path.isEmpty() || target.fileName().isEmpty())
        return FileError::of(FileError::BadFileName);
    // These checks come before opening so that each case is reported with its own error number,
    // not with the open's general failure.
    if (!target.absoluteDir().exists())
        return FileError::of(FileError::PathNotFound);
    // A folder at the path is reported as AccessFailed, which the picture reader words as "a
    // folder, a pipe or a device".
    if (target.isDir())
        return FileError::of(FileError::AccessFailed);
    if (target.exists() && !target.isWritable())
        return FileError::of(FileError::PermissionDenied);
    // QSaveFile writes to a temporary file and replaces the target only on commit. Any failure
    // before that leaves an existing page as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // A failed open is told apart by whether the target's folder is writable.
        const bool denied = !QFileInfo(target.absolutePath()).isWritable();
        return FileError::of(denied ? FileError::PermissionDenied : FileError::AccessFailed);
    }
    if (const auto error = SaveSetFiles::writeFully(file, html(roster).toUtf8()))
        return error; // the unfinished file is dropped with `file`
    if (!file.commit())
        return FileError::of(file.error() == QFileDevice::RenameError ? FileError::AccessFailed
                                                                       : FileError::WriteFailed);
    return std::nullopt;
}

QString PartyPage::errorMessage(const QString &path, const FileError &error)
{
    // The description is trimmed so that no blanks from it reach the end of the sentence; only the
    // file name, not the folder, is shown.
    return tr("The party page could not be written to \"%1\". %2")
        .arg(QFileInfo(path).fileName(), error.description.trimmed());
}
