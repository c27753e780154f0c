/*
 * Builds a fixed-size dialog whose controls are laid out in the constructor, while its texts are
 * filled in and centred each time it is shown. The link is a plain label: an event filter on it
 * turns a left click into a close with the result ShowHelp, which the caller of ShowModal gets
 * back. Work started from the show and mouse handlers goes through RunGuarded, so an exception
 * ends in an error box and not in Qt's event loop.
 */
#include "AboutBox.h"

#include "ErrorDisplay.h"
#include "Named.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace {

// The left edge of 0 is provisional: CentreIn sets it once the text is known and keeps `top`.
QLabel* label(QWidget* parent, const char* name, int top)
{
    auto* l = named(new QLabel(parent), name);
    l->setTextFormat(Qt::PlainText);
    l->move(0, top);
    return l;
}

// The label must have its final text and font by now, since its width comes from both. In the
// 329-pixel box a label 101 wide goes to x = 114, and one 340 wide to x = -5.
void CentreIn(QLabel* label, const QWidget* frame)
{
    label->adjustSize();
    // Integer division rounds towards zero, also for a label wider than the frame.
    label->move((frame->width() - label->width()) / 2, label->y());
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About"));
    setFixedSize(378, 291);

    okButton = named(new QPushButton(tr("&Ok"), this), "Button1");
    okButton->setGeometry(264, 248, 89, 33);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    productBox = named(new QGroupBox(this), "GroupBox1");
    productBox->setGeometry(24, 24, 329, 129);

    productLabel = label(productBox, "Label3", 16);
    QFont title = productLabel->font();
    title.setBold(true);
    title.setPointSize(10);
    productLabel->setFont(title);

    versionLabel = label(productBox, "Label15", 40);
    QFont bold = versionLabel->font();
    bold.setBold(true);
    versionLabel->setFont(bold);

    homePageLabel = label(productBox, "Label14", 96);
    QFont link = homePageLabel->font();
    link.setUnderline(true);
    homePageLabel->setFont(link);
    QPalette blue = homePageLabel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    homePageLabel->setPalette(blue);
    homePageLabel->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so its mouse events are watched from eventFilter.
    homePageLabel->installEventFilter(this);

    buttonPanel = named(new QFrame(this), "Panel1");
    buttonPanel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    buttonPanel->setGeometry(24, 240, 329, 2);

    okButton->setFocus();
    // Without a primary screen the dialog is not moved here.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void AboutBox::placeOnShow()
{
    productLabel->setText(QStringLiteral("Quentora"));
    versionLabel->setText(QStringLiteral("Version " QUENTORA_VERSION));
    homePageLabel->setText(tr("Quentora Help"));
    for (QLabel* l : {productLabel, versionLabel, homePageLabel})
        CentreIn(l, productBox);
}

// Closes the box with a result of its own, so that the help can be opened once the modal loop has
// ended.
void AboutBox::openHomePage()
{
    // The help window could not be used while this box is up.
    done(ShowHelp);
}

int AboutBox::ShowModal(AboutBox& box)
{
    return ModalHook ? ModalHook(box) : box.exec();
}

void AboutBox::showEvent(QShowEvent* event)
{
    RunGuarded(this, [this] { placeOnShow(); });
    QDialog::showEvent(event);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // The release counts, not the press. Returning true keeps it from the label, and everything
    // else goes on to QDialog.
    if (watched == homePageLabel && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        RunGuarded(this, [this] { openHomePage(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
