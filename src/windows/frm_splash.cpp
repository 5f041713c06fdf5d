/*
 * Builds the borderless splash window. Logos come from compiled-in resources and sit on a white
 * boxed frame, followed by the product line, two blank version labels and three red release notes.
 * All of it is laid out on one grid, fixed at its natural size and centred. The version labels
 * stay blank here and are public, so their text is set from outside.
 */
#include "windows/frm_splash.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "windows/window_placement.h"

// The pictures are compiled into the static windows library; a static library has to load its
// resources by name.
static void LoadSplashResources() { Q_INIT_RESOURCE(splash); }

namespace zovjak {

namespace {

// Object names equal the public member names, so a search by name finds the same widgets.
QLabel* Picture(QWidget* parent, const char* name, const QString& resource) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(QPixmap(resource));
    return label;
}

QLabel* Text(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel* ReleaseNote(QWidget* parent, const char* name, const QString& text) {
    QLabel* label = Text(parent, name, text);
    label->setStyleSheet(QStringLiteral("color: #c00000;"));
    return label;
}

}  // namespace

FrmSplash::FrmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    // Must run before the pixmaps below are loaded; an unregistered resource path gives a null
    // pixmap and an empty label.
    LoadSplashResources();
    setObjectName("frmSplash");

    fraMainFrame = new QFrame(this);
    fraMainFrame->setObjectName("fraMainFrame");
    fraMainFrame->setFrameShape(QFrame::Box);
    // Without this the frame would not paint the white Window colour of its palette.
    fraMainFrame->setAutoFillBackground(true);
    QPalette white = fraMainFrame->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    fraMainFrame->setPalette(white);

    Image1 = Picture(fraMainFrame, "Image1", QStringLiteral(":/splash/logo.png"));
    Picture1 = Picture(fraMainFrame, "Picture1", QStringLiteral(":/splash/logo-klein.png"));
    Label1 = Text(fraMainFrame, "Label1", QStringLiteral("Rioleringsbeheer"));
    Image2 = Picture(fraMainFrame, "Image2", QStringLiteral(":/splash/lijn.png"));
    lblProductName = Text(fraMainFrame, "lblProductName",
                          QStringLiteral("Controle ZOV-JAK 2.x inspectiebestanden"));
    QFont product = lblProductName->font();
    // Scales the inherited size, so a 9-point default becomes 16.2 points.
    product.setPointSizeF(product.pointSizeF() * 1.8);
    product.setBold(true);
    lblProductName->setFont(product);
    lblVersion[0] = Text(fraMainFrame, "lblVersion0", QString());
    lblVersion[1] = Text(fraMainFrame, "lblVersion1", QString());
    Label3 = ReleaseNote(fraMainFrame, "Label3",
                         QStringLiteral("Controle onbekend toestandsaspect  verbeterd !"));
    Label2 = ReleaseNote(fraMainFrame, "Label2",
                         QStringLiteral("Controle inspectiedatum en Pipeline-teken verbeterd !"));
    Label4 = ReleaseNote(fraMainFrame, "Label4",
                         QStringLiteral("Probleem met controle BAJ-A opgelost !"));

    auto* grid = new QGridLayout(fraMainFrame);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setVerticalSpacing(6);
    // The large logo spans rows 0 and 1 on the left. The small logo and the text above it are
    // stacked on the right. From row 2 down, each line spans both columns.
    grid->addWidget(Image1, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(Picture1, 0, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(Label1, 1, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(Image2, 2, 0, 1, 2);
    grid->addWidget(lblProductName, 3, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(lblVersion[0], 4, 1, Qt::AlignRight);
    grid->addWidget(lblVersion[1], 5, 1, Qt::AlignRight);
    grid->addWidget(Label3, 6, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(Label2, 7, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(Label4, 8, 0, 1, 2, Qt::AlignLeft);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(fraMainFrame);
    // Sized while the version labels are still blank, so text set later must fit the width the
    // other rows already give.
    setFixedSize(sizeHint());
    CentreOnScreen(this);
}

}  // namespace zovjak
