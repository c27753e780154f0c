#pragma once

#include <QWidget>

class QTextBrowser;
class QToolButton;
class QUrl;

// The program's own help window: the HTML help file in a browser with back and forward.
// Links inside the file are followed here; addresses outside it go to the desktop.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Loads the help file, shows it at its table of contents and brings the window up.
    void ShowContents(const QString& helpFile);

    QToolButton* backButton = nullptr;
    QToolButton* forwardButton = nullptr;
    QTextBrowser* browser = nullptr;

    // The anchor of the table of contents in the help file.
    static constexpr const char* ContentsAnchor = "contents";

private:
    void FollowLink(const QUrl& link);
};
