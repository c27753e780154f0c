#include "TranslatedLine.h"

#include "platform/Translations.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace {

constexpr char Context[] = "Log";

// Every line the engine and the command line compose, whole: %1, %2... stand for the parts
// they put in. A translation may need the parts in another order, so the pieces between them
// cannot be translated alone. The more particular of two forms that both fit comes first.
const char* const Forms[] = {
    QT_TRANSLATE_NOOP("Log", "Rename failed:same input output file name! %1"),
    QT_TRANSLATE_NOOP("Log", "Rename failed:%1 To %2Path: %3 (%4)"),
    QT_TRANSLATE_NOOP("Log", "Rename failed:%1 existed "),
    QT_TRANSLATE_NOOP("Log", "Rename failed:%1 To %2 (%3)"),
    QT_TRANSLATE_NOOP("Log", "Rename failed:%1 To %2"),
    QT_TRANSLATE_NOOP("Log", "Rename refused:%1 To %2 (%3)"),
    QT_TRANSLATE_NOOP("Log", "Rename refused:%1 To %2"),
    QT_TRANSLATE_NOOP("Log", "Cannot put back:%1 To %2 (%3)"),
    QT_TRANSLATE_NOOP("Log", "Put back:%1"),
    QT_TRANSLATE_NOOP("Log", "Copy removed:%1"),
    QT_TRANSLATE_NOOP("Log", "Cannot remove the copy:%1 (%2)"),
    QT_TRANSLATE_NOOP("Log", "Cancelled: %1 of %2 files done."),
    QT_TRANSLATE_NOOP("Log", "The folder %1 cannot be opened: %2"),
    QT_TRANSLATE_NOOP("Log", "Duplicat file name:%1"),
    QT_TRANSLATE_NOOP("Log", "Cannot read date:%1"),
    QT_TRANSLATE_NOOP("Log", "Cannot read folder:%1 (%2)"),
    QT_TRANSLATE_NOOP("Log", "Undo skipped: %1 (%2)"),
    QT_TRANSLATE_NOOP("Log", "Removed %1 temporary files left by the interrupted run."),
    QT_TRANSLATE_NOOP("Log", "Undone: %1 of %2 files."),
    QT_TRANSLATE_NOOP("Log", "Passed over the run of %1: %2 files could not be undone."),
    QT_TRANSLATE_NOOP("Log", "Not an undo journal: %1 (%2)"),
    QT_TRANSLATE_NOOP("Log", "Cannot read the undo journal: %1 (%2)"),
    QT_TRANSLATE_NOOP("Log", "The undo journal of this run is damaged: %1"),
    QT_TRANSLATE_NOOP("Log", "Cannot write the undo journal: %1"),
    QT_TRANSLATE_NOOP("Log", "Cannot undo: %1"),
    QT_TRANSLATE_NOOP("Log", "the run %1 cannot be read"),
    QT_TRANSLATE_NOOP("Log", "nothing of the run %1 is left to undo"),
    QT_TRANSLATE_NOOP("Log", "there is no run %1"),
    QT_TRANSLATE_NOOP("Log", "cannot create the folder %1"),
    QT_TRANSLATE_NOOP("Log", "cannot remove %1"),
    QT_TRANSLATE_NOOP("Log", "File date used: %1"),
    QT_TRANSLATE_NOOP("Log", "No pictures in %1"),
    QT_TRANSLATE_NOOP("Log", "the folder %1 does not exist"),
    QT_TRANSLATE_NOOP("Log", "%1 is neither a file nor a folder"),
    QT_TRANSLATE_NOOP("Log", "%1 does not exist"),
    // The command line's usage problems.
    QT_TRANSLATE_NOOP("Log", "quentora: %1; see quentora --help"),
    QT_TRANSLATE_NOOP("Log", "%1 needs a value"),
    QT_TRANSLATE_NOOP("Log", "%1 must be a whole number from %2 to %3, not %4"),
    QT_TRANSLATE_NOOP("Log", "--separator must be - or _, not %1"),
    QT_TRANSLATE_NOOP("Log", "--count must be run, day or folder, not %1"),
    QT_TRANSLATE_NOOP("Log", "--clock-offset must be %1, not %2"),
    QT_TRANSLATE_NOOP("Log", "unknown option %1"),
    QT_TRANSLATE_NOOP("Log", "unexpected argument %1"),
    QT_TRANSLATE_NOOP("Log", "no scheme named %1 is saved"),
    QT_TRANSLATE_NOOP("Log", "Cannot write to stdout: %1; the lines written after that are lost."),
    QT_TRANSLATE_NOOP("Log", "%1; the lines written after that are lost."),
};

// Texts that stand whole in a line, most often as the reason in its brackets.
const char* const Phrases[] = {
    QT_TRANSLATE_NOOP("Log", "its old name is taken"),
    QT_TRANSLATE_NOOP("Log", "changed or moved since the run"),
    QT_TRANSLATE_NOOP("Log", "its original is gone or changed"),
    QT_TRANSLATE_NOOP("Log", "it differs from its original"),
    QT_TRANSLATE_NOOP("Log", "another Quentora is using it"),
    QT_TRANSLATE_NOOP("Log", "not a regular file"),
    QT_TRANSLATE_NOOP("Log", "Not a regular file"),
    QT_TRANSLATE_NOOP("Log", "larger than its run could make"),
    QT_TRANSLATE_NOOP("Log", "there is no run to undo"),
    QT_TRANSLATE_NOOP("Log", "Listing cancelled: the list shows the files found so far."),
    QT_TRANSLATE_NOOP("Log", "its start"),
    QT_TRANSLATE_NOOP("Log", "its end"),
    QT_TRANSLATE_NOOP("Log", "Unknown error"),
    QT_TRANSLATE_NOOP("Log", "stdout was closed"),
    QT_TRANSLATE_NOOP("Log", "no PATH given"),
    QT_TRANSLATE_NOOP("Log", "a PATH is empty"),
    QT_TRANSLATE_NOOP("Log", "--scheme needs a name"),
    QT_TRANSLATE_NOOP("Log", "--copy-to needs a folder"),
    QT_TRANSLATE_NOOP("Log", "--list takes no other option"),
    QT_TRANSLATE_NOOP("Log", "The prefix cannot contain \"/\"."),
};

// A form as two patterns that fit its whole line, each %n one part: in the one each part
// takes as little as it can, in the other as much.
struct Form
{
    const char* Text;
    QRegularExpression Shortest;
    QRegularExpression Longest;
};

QRegularExpression PatternOf(const QString& form, const QString& part)
{
    static const QRegularExpression Mark(QStringLiteral("%[1-9]"));
    QStringList pieces = form.split(Mark);
    for (QString& piece : pieces)
        piece = QRegularExpression::escape(piece);
    return QRegularExpression(QLatin1Char('^') + pieces.join(part) + QLatin1Char('$'),
                              QRegularExpression::DotMatchesEverythingOption);
}

const std::vector<Form>& KnownForms()
{
    static const std::vector<Form> forms = [] {
        std::vector<Form> all;
        for (const char* text : Forms) {
            const QString form = QString::fromUtf8(text);
            all.push_back({text, PatternOf(form, QStringLiteral("(.*?)")),
                           PatternOf(form, QStringLiteral("(.*)"))});
        }
        return all;
    }();
    return forms;
}

QString Translated(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

// The translated form with its parts put in, each in one pass: a part holding "%1" stays so.
QString Filled(const QString& form, const QStringList& parts)
{
    QString out;
    for (qsizetype i = 0; i < form.size(); ++i) {
        const QChar c = form.at(i);
        if (c == u'%' && i + 1 < form.size() && form.at(i + 1) >= u'1' && form.at(i + 1) <= u'9') {
            out += parts.value(form.at(++i).unicode() - u'1');
            continue;
        }
        out += c;
    }
    return out;
}

// The line, or a part of one: a name, a number, or a message the program wrote, itself
// translated.
QString TranslatedAt(const QString& line, int depth)
{
    for (const char* phrase : Phrases)
        if (line == QLatin1String(phrase))
            return Translated(phrase);
    // The program nests its messages two deep at most: a reason in a problem in a line.
    if (depth > 2)
        return line;
    for (const Form& form : KnownForms()) {
        const QRegularExpressionMatch match = form.Shortest.match(line);
        if (!match.hasMatch())
            continue;
        QStringList parts = match.capturedTexts().mid(1);
        // A name holding the form's own words, such as " To ", could be cut in two places:
        // the English line is right, a translation might not be.
        if (form.Longest.match(line).capturedTexts().mid(1) != parts)
            return line;
        for (QString& part : parts)
            part = TranslatedAt(part, depth + 1);
        return Filled(Translated(form.Text), parts);
    }
    return line;
}

} // namespace

QString TranslatedLine(const QString& line)
{
    // In English, or with no translation loaded, lines stay as they are: no need to match a
    // hundred thousand of them against every form, nor to ask each time.
    const char* const probe = Forms[0];
    if (!platform::ProgramTranslated() || Translated(probe) == QLatin1String(probe))
        return line;
    return TranslatedAt(line, 0);
}
