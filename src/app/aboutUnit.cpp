/*
 * Builds a fixed-size dialog by hand, without layouts, and fills its labels when it is shown. The
 * constructor sets fonts and positions; showEvent then runs FormShow, which sets the texts and
 * centres them, as a label's width depends on its text. One label acts as a link: the event filter
 * turns a left-button release on it into Label14Click, which closes the box with ShowHelp, so that
 * the caller of ShowModal learns from the result that the help is wanted.
 */
#include "aboutUnit.h"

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

QLabel* label(QWidget* parent, const char* name, int top)
{
    auto* l = named(new QLabel(parent), name);
    l->setTextFormat(Qt::PlainText);
    l->move(0, top);
    return l;
}

void CentreIn(QLabel* label, const QWidget* frame)
{
    // Sized to its text first, as the width decides the place: a label 100 pixels wide in the
    // 329-pixel group box goes to x = 114.
    label->adjustSize();
    // Integer division rounds towards zero, also for a label wider than the frame.
    label->move((frame->width() - label->width()) / 2, label->y());
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(378, 291);

    Button1 = named(new QPushButton(QStringLiteral("&Ok"), this), "Button1");
    Button1->setGeometry(264, 248, 89, 33);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    GroupBox1 = named(new QGroupBox(this), "GroupBox1");
    GroupBox1->setGeometry(24, 24, 329, 129);

    Label3 = label(GroupBox1, "Label3", 16);
    QFont title = Label3->font();
    title.setBold(true);
    title.setPointSize(10);
    Label3->setFont(title);

    Label15 = label(GroupBox1, "Label15", 40);
    QFont bold = Label15->font();
    bold.setBold(true);
    Label15->setFont(bold);

    Label14 = label(GroupBox1, "Label14", 96);
    QFont link = Label14->font();
    link.setUnderline(true);
    Label14->setFont(link);
    QPalette blue = Label14->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label14->setPalette(blue);
    Label14->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so its mouse events are caught by eventFilter.
    Label14->installEventFilter(this);

    Panel1 = named(new QFrame(this), "Panel1");
    Panel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Panel1->setGeometry(24, 240, 329, 2);

    Button1->setFocus();
    // The screen's centre less the box's own centre gives the top-left corner of a centred box,
    // its window frame not counted.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TAboutForm::FormShow()
{
    Label3->setText(QStringLiteral("Quentora"));
    Label15->setText(QStringLiteral("Version " QUENTORA_VERSION));
    Label14->setText(QStringLiteral("Quentora Help"));
    for (QLabel* l : {Label3, Label15, Label14})
        CentreIn(l, GroupBox1);
}

void TAboutForm::Label14Click()
{
    // The help window could not be used while this box is up.
    done(ShowHelp);
}

int TAboutForm::ShowModal(TAboutForm& box)
{
    return ModalHook ? ModalHook(box) : box.exec();
}

void TAboutForm::showEvent(QShowEvent* event)
{
    RunGuarded(this, [this] { FormShow(); });
    QDialog::showEvent(event);
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label14 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        RunGuarded(this, [this] { Label14Click(); });
        // The release ends here and does not reach the label.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
