#pragma once

#include <QDialog>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// The About box: product name, version and a link to the help.
class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* parent = nullptr);

    void FormShow();
    void Label14Click();

    // The result of a box closed by its link: the help is to be shown.
    static constexpr int ShowHelp = QDialog::Accepted + 1;

    // Runs the box modally and gives its result. While a hook is set it gets the box in place
    // of the modal loop, so a test can look at the box and close it without blocking.
    static int ShowModal(TAboutForm& box);
    static inline std::function<int(TAboutForm&)> ModalHook;

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label14 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
