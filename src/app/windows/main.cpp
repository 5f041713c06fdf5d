/*
 * Shows one fixed Qt label and runs the event loop until it closes.
 */
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("ZOVJAK 2.1 CONTROLE");
    label.show();
    return app.exec();
}
