#pragma once
// frmSplash: the untitled start-up window with the logos, the product line, the two version
// texts and the release notes. It has no behaviour of its own.
#include <QWidget>

class QFrame;
class QLabel;

namespace zovjak {

class FrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit FrmSplash(QWidget* parent = nullptr);

    QFrame* fraMainFrame;
    QLabel* Image1;
    QLabel* Picture1;
    QLabel* Label1;
    QLabel* Image2;
    QLabel* lblProductName;
    QLabel* lblVersion[2];
    QLabel* Label3;
    QLabel* Label2;
    QLabel* Label4;
};

}  // namespace zovjak
