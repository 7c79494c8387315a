#pragma once
// AboutForm, the version window: the title with the full version, a one-line description, the
// project's web address, the icon and banner, an etched separator and OK (Enter and Esc).

#include <QDialog>

namespace quorvel::shell {

class AboutForm : public QDialog {
    Q_OBJECT
  public:
    explicit AboutForm(QWidget* parent = nullptr);

  private:
    void createPictures();
    void createLabels();
    void createSeparator();
    void createButton();
};

// "Quorvel（簡易版）のﾊﾞｰｼﾞｮﾝ情報" and "Quorvel（簡易版） Ver.1.2.0".
QString AboutCaption();
QString AboutTitle();

}  // namespace quorvel::shell
