#pragma once

#include <QDialog>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// The About box: product name, version and a link to the help.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    void placeOnShow();
    void openHomePage();

    // The result of a box closed by its link: the help is to be shown.
    static constexpr int ShowHelp = QDialog::Accepted + 1;

    // Runs the box modally and gives its result. While a hook is set it gets the box in place
    // of the modal loop, so a test can look at the box and close it without blocking.
    static int ShowModal(AboutBox& box);
    static inline std::function<int(AboutBox&)> ModalHook;

    QGroupBox* productBox = nullptr;
    QLabel* productLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* homePageLabel = nullptr;
    QFrame* buttonPanel = nullptr;
    QPushButton* okButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
