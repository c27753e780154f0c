/*
 * Shows the help file in a text browser with back and forward buttons. ShowContents loads a file
 * at its contents anchor, and clicks on links come to FollowLink, which keeps local targets in the
 * browser and passes others to the desktop. The browser's history signals drive the buttons.
 */
#include "HelpWindow.h"

#include "dialogs/Dialogs.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpRouter1"));
    setWindowTitle(tr("Quentora Help"));
    resize(760, 600);

    backButton = new QToolButton(this);
    backButton->setObjectName(QStringLiteral("backButton"));
    backButton->setText(tr("&Back"));
    // Both buttons start disabled because the history is empty; the browser's signals connected
    // below enable them.
    backButton->setEnabled(false);
    forwardButton = new QToolButton(this);
    forwardButton->setObjectName(QStringLiteral("forwardButton"));
    forwardButton->setText(tr("&Forward"));
    forwardButton->setEnabled(false);

    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("helpBrowser"));
    browser->setAccessibleName(windowTitle());
    // Every click comes to FollowLink, so outside addresses never load into the help view.
    browser->setOpenLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backButton);
    buttons->addWidget(forwardButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser);

    connect(backButton, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
}

void HelpWindow::ShowContents(const QString& helpFile)
{
    QUrl url = QUrl::fromLocalFile(helpFile);
    url.setFragment(QString::fromLatin1(ContentsAnchor));
    browser->setSource(url);
    show();
    raise();
    activateWindow();
}

void HelpWindow::FollowLink(const QUrl& link)
{
    // A link such as "#rename" names no file; resolved against the page in view it becomes that
    // file with the new anchor, and so counts as local. The browser does not open links itself, so
    // setSource has to be called here.
    const QUrl target = browser->source().resolved(link);
    if (target.isLocalFile())
        browser->setSource(target);
    else
        platform::Dialogs::openUrl(target);
}
