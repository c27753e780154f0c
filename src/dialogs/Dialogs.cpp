/*
 * Shows message boxes, input and folder dialogs and opens addresses through Qt, or plays them from
 * a script. Each of these calls first looks at the one shared Script: when it is on, the call is
 * recorded and takes the oldest queued reply, with a fixed default when none is left. Replies must
 * be queued after startScripting(), which clears everything, and before the call that takes them.
 * LocalFileUrl() stands apart and uses no script.
 */
#include "Dialogs.h"

#include "platform/PathCodec.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

// The queues are used from the front, one entry per call; a nullopt in `folders` or `texts` plays
// a cancel.
struct Script
{
    bool on = false;
    QList<Dialogs::Button> answers;
    QList<std::optional<QString>> folders;
    QList<std::optional<QString>> texts;
    QList<bool> openResults;
    QList<Dialogs::Shown> shown;
    QList<QUrl> opened;
};

// The one Script of the process, built on the first call and returned by reference, so that
// changes last.
Script& script()
{
    static Script s;
    return s;
}

QMessageBox::Icon toQt(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::Error:
        return QMessageBox::Critical;
    case Dialogs::Icon::Warning:
        return QMessageBox::Warning;
    case Dialogs::Icon::Information:
        // Shares the return below the switch, which also keeps a value outside the enum from
        // leaving the function without a result.
        break;
    }
    return QMessageBox::Information;
}

} // namespace

Dialogs::Button Dialogs::question(QWidget* parent, const QString& title, const QString& text)
{
    if (script().on) {
        script().shown.append({Icon::Question, title, text});
        return script().answers.isEmpty() ? Button::No : script().answers.takeFirst();
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    // Box texts hold file names, which may look like markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QObject::tr("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QObject::tr("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? Button::Yes : Button::No;
}

void Dialogs::message(QWidget* parent, Icon icon, const QString& title, const QString& text)
{
    if (script().on) {
        script().shown.append({icon, title, text});
        // A message uses up an answer too. With {Ok, Yes} queued, a message and then a question
        // gives Yes; with only {Yes}, the question finds the queue empty and gets No.
        if (!script().answers.isEmpty())
            script().answers.removeFirst();
        return;
    }
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<QString> Dialogs::text(QWidget* parent, const QString& title, const QString& label,
                                     const QString& text)
{
    if (script().on) {
        script().shown.append({Icon::Question, title, label});
        return script().texts.isEmpty() ? std::nullopt : script().texts.takeFirst();
    }
    bool ok = false;
    const QString typed = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
    // `ok` decides, not the text: an empty text that the user accepted is returned as empty, not
    // as a cancel.
    if (!ok)
        return std::nullopt;
    return typed;
}

std::optional<QString> Dialogs::existingDirectory(QWidget* parent, const QString& title)
{
    if (script().on) {
        script().shown.append({Icon::Question, title, QString()});
        return script().folders.isEmpty() ? std::nullopt : script().folders.takeFirst();
    }
    const QString folder =
        QFileDialog::getExistingDirectory(parent, title, QString(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

QUrl LocalFileUrl(const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    if (EncodePath(path) == path.toUtf8())
        return url;
    // Bytes that are no UTF-8 go into the address as they are, percent-encoded.
    QUrl exact = url;
    // A byte 0xE9 becomes "%E9", while "/" stays as the separator. TolerantMode reads that as an
    // encoded byte; DecodedMode, the default of setPath(), would take the "%" literally and encode
    // it again.
    exact.setPath(QString::fromLatin1(EncodePath(url.path()).toPercentEncoding("/")),
                  QUrl::TolerantMode);
    return exact;
}

bool Dialogs::openUrl(const QUrl& url)
{
    if (script().on) {
        script().opened.append(url);
        return script().openResults.isEmpty() || script().openResults.takeFirst();
    }
    return QDesktopServices::openUrl(url);
}

void Dialogs::startScripting()
{
    script() = Script{};
    // Must follow the reset, since a fresh Script is off.
    script().on = true;
}

bool Dialogs::scripting()
{
    return script().on;
}

void Dialogs::setNextAnswer(Button answer)
{
    script().answers.append(answer);
}

void Dialogs::setNextDirectory(std::optional<QString> folder)
{
    script().folders.append(std::move(folder));
}

void Dialogs::setNextText(std::optional<QString> text)
{
    script().texts.append(std::move(text));
}

void Dialogs::setNextOpened(bool opened)
{
    script().openResults.append(opened);
}

QList<Dialogs::Shown> Dialogs::takeShown()
{
    // Hands over the record and leaves it empty, so the next call gives only the boxes shown
    // since.
    return std::exchange(script().shown, {});
}

QList<QUrl> Dialogs::takeOpened()
{
    return std::exchange(script().opened, {});
}

} // namespace platform
