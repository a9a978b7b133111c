#include "workspace/MainWindow.h"

#include "actions/ActionDialog.h"
#include "export/ExportAction.h"
#include "export/MapOptionsWindow.h"
#include "model/Coordinates.h"
#include "model/SharedState.h"
#include "workspace/CreditsWindow.h"
#include "workspace/MapView.h"
#include "workspace/Palette.h"
#include "workspace/Pictures.h"
#include "workspace/Program.h"
#include "workspace/Reporter.h"
#include "workspace/WindowActivation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

namespace {

constexpr int kTwipsPerPixel = 15;

QScrollBar* makeScrollBar(QWidget* parent, const QString& name, Qt::Orientation orientation, int maximum,
                          int largeStep)
{
    auto* bar = new QScrollBar(orientation, parent);
    bar->setObjectName(name);
    bar->setRange(0, maximum);
    bar->setSingleStep(20);
    bar->setPageStep(largeStep);
    bar->setValue(0);
    return bar;
}

} // namespace

MainWindow::MainWindow(Program& program) : program_(program)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tolmarix        V 0.9b"));

    auto* central = new QWidget(this);
    pictures_ = new ImageList(this);
    palette_ = new Palette(central, *pictures_);
    label_ = new QLabel(QStringLiteral("Label1"), central);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setWordWrap(true);
    createButton_ = new QPushButton(QStringLiteral("Erstellen"), central);
    createButton_->setObjectName(QStringLiteral("Command1"));
    view_ = new MapView(central);
    hscroll_ = makeScrollBar(central, QStringLiteral("HScroll1"), Qt::Horizontal,
                             kPictureWidth - MapView::kWidth, 490);
    vscroll_ = makeScrollBar(central, QStringLiteral("VScroll1"), Qt::Vertical,
                             kPictureHeight - MapView::kHeight, 477);

    auto* layout = new QGridLayout(central);
    palette_->setFixedWidth(200);
    layout->addWidget(palette_, 0, 0);
    layout->addWidget(label_, 1, 0);
    layout->addWidget(createButton_, 2, 0);
    layout->addWidget(view_, 0, 1);
    layout->addWidget(vscroll_, 0, 2);
    layout->addWidget(hscroll_, 1, 1);
    setCentralWidget(central);
    buildMenus();

    connect(palette_, &QTreeWidget::itemClicked, this, [this] {
        label_->setText(QStringLiteral("Sie setzen nun einen ") + palette_->selectedKey());
    });
    connect(palette_, &QTreeWidget::itemExpanded, this, [this] { program_.state().clickedflag = true; });
    connect(hscroll_, &QScrollBar::valueChanged, this, [this] { scrolled(hscroll_); });
    connect(vscroll_, &QScrollBar::valueChanged, this, [this] { scrolled(vscroll_); });
    connect(view_, &MapView::mouseMoved, this, [this](QPointF position) {
        program_.state().mousex = recordedMouse(position.x());
        program_.state().mousey = recordedMouse(position.y());
    });
    connect(view_, &MapView::buttonPressed, this, &MainWindow::mouseButton);
    connect(createButton_, &QPushButton::clicked, this, [this] { exportScript(program_); });
    // "Erstellen" is the window's default button.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, createButton_, &QPushButton::click);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, [this] { iconPass(15); });
    timer_->start();

    WindowActivation::watch(this, [this] { activated(); });
    paintLandscape();
}

void MainWindow::buildMenus()
{
    auto addMenu = [this](const QString& name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(name);
        return menu;
    };
    auto addEntry = [](QMenu* menu, const QString& name, const QString& caption, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        QObject::connect(action, &QAction::triggered, menu, handler);
        return action;
    };

    QMenu* file = addMenu(QStringLiteral("MenuDatei"), QStringLiteral("Datei"));
    addEntry(file, QStringLiteral("DateiEnde"), QStringLiteral("Ende"), [this] { program_.end(); });

    QMenu* map = addMenu(QStringLiteral("MenuMap"), QStringLiteral("Map"));
    addEntry(map, QStringLiteral("MapOption"), QStringLiteral("Mapoptionen"), [this] {
        MapOptionsWindow& window = program_.mapOptions();
        window.show();
        window.raise();
        window.activateWindow();
    });

    QMenu* help = addMenu(QStringLiteral("MenuHelp"), QStringLiteral("?"));
    QAction* helpEntry = addEntry(help, QStringLiteral("HelpHilfe"), QStringLiteral("Hilfe"), [this] {
        program_.reporter().notice(QStringLiteral("HILFE"),
                                   QStringLiteral("Bitte schau in die Readme Datei. Die Hilfedatei ist in dieser "
                                                  "Version noch nicht enthalten"));
    });
    helpEntry->setShortcut(QKeySequence(Qt::Key_F1));
    addEntry(help, QStringLiteral("HelpInfo"), QStringLiteral("Info"), [this] {
        CreditsWindow& window = program_.credits();
        window.show();
        window.raise();
        window.activateWindow();
    });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    program_.end();
}

void MainWindow::paintLandscape()
{
    view_->paintLandscape(hscroll_->value(), vscroll_->value());
}

void MainWindow::iconPass(int size)
{
    view_->paintIcons(program_.state().objects, *pictures_, size);
}

void MainWindow::activated()
{
    paintLandscape();
    view_->setFocus();
    iconPass(5);
}

void MainWindow::scrolled(QScrollBar* bar)
{
    paintLandscape();
    view_->setFocus();
    SharedState& state = program_.state();
    if (bar == hscroll_)
        state.scrollHorizontally(qint16(bar->value()));
    else
        state.scrollVertically(qint16(bar->value()));
}

void MainWindow::mouseButton(Qt::MouseButton button)
{
    const QString key = palette_->selectedKey();
    if (key.isEmpty())
        return;
    const SharedState& state = program_.state();
    const bool allowed = key == QLatin1String("Zitadelle") || state.counter(TypeKey::Zitadelle) > 0;
    if (state.clickedflag && allowed && button == Qt::LeftButton && palette_->selectedIndex() > 3)
        placeobject();
    if (button == Qt::RightButton && allowed && state.objects.firstHit(state.mousex, state.mousey) != 0)
        openobject();
}

void MainWindow::placeobject()
{
    SharedState& state = program_.state();
    const std::optional<TypeKey> type = typeKeyFromText(palette_->selectedKey());
    if (!type)
        return;
    if (state.objects.isFull()) {
        program_.reporter().error(QStringLiteral("Die Karte ist voll: Sie kann höchstens %1 Objekte aufnehmen. "
                                                 "Das Objekt wurde nicht gesetzt.")
                                      .arg(ObjectTable::kCapacity));
        return;
    }
    view_->paintPicture(pictures_->scaled(*type, 5), state.mousex, state.mousey);
    state.createRecord(*type);
    state.scanFirstHit();
    if (state.current()->name == QLatin1String("Zitadelle 1"))
        return;
    showDialogAtMouse();
    program_.dialog().eigenwahl2();
}

void MainWindow::openobject()
{
    SharedState& state = program_.state();
    state.scanFirstHit();
    const ObjectRecord* current = state.current();
    if (!current || current->name == QLatin1String("Zitadelle 1"))
        return;
    showDialogAtMouse();
}

void MainWindow::showDialogAtMouse()
{
    // Positions in twips, measured from the screen's top-left corner.
    const SharedState& state = program_.state();
    const double left = state.mousex * kTwipsPerPixel + 2500;
    const double top = state.mousey * kTwipsPerPixel + 1500;
    ActionDialog& dialog = program_.dialog();
    dialog.move(qRound(left / kTwipsPerPixel), qRound(top / kTwipsPerPixel));
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}
