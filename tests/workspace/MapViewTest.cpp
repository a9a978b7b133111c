#include "actions/ActionDialog.h"
#include "document/MapDocument.h"
#include "editors/EditorWindow.h"
#include "export/ScriptWriter.h"
#include "model/SharedState.h"
#include "model/ViewZoom.h"
#include "support/MapFixture.h"
#include "widgets/Pictures.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTimer>

namespace {

class MapViewTest : public MapFixture {
protected:
    ImageList& pictures() { return *form1->findChild<ImageList*>("ImageList1"); }
    SharedState& state() { return program->state(); }

    // The view shows `picture` at (x, y).
    bool showsAt(const QImage& picture, int x, int y)
    {
        // True when the view's region at (x, y), of the picture's size, equals the picture pixel
        // for pixel.
        return pic1->shown().copy(x, y, picture.width(), picture.height()) == picture;
    }
    bool showsLandscape()
    {
        // True when the whole view shows bare landscape from the scroll position on, with no
        // object pictures.
        return pic1->shown()
            == landscapePicture().copy(QRect(QPoint(hscroll()->value(), vscroll()->value()), pic1->size()));
    }
};

TEST_F(MapViewTest, ViewAndScrollBarsHaveTheirSizesAndSteps)
{
    EXPECT_EQ(pic1->size(), QSize(696, 577));
    const struct {
        QScrollBar* bar;
        int maximum, small, large;
    } bars[] = {{hscroll(), 980, 20, 490}, {vscroll(), 944, 20, 477}};
    for (const auto& b : bars) {
        EXPECT_EQ(b.bar->minimum(), 0);
        EXPECT_EQ(b.bar->maximum(), b.maximum);
        EXPECT_EQ(b.bar->singleStep(), b.small);
        EXPECT_EQ(b.bar->pageStep(), b.large);
        EXPECT_EQ(b.bar->value(), 0);
    }
    auto* timer = control<QTimer>(form1, "Timer1");
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_TRUE(timer->isActive());
    // The caption follows the map's file name; a map never saved is "Unbenannt".
    EXPECT_EQ(form1->windowTitle(), "Unbenannt – Tolmarix        V 0.9b");
}

TEST_F(MapViewTest, TheViewFillsTheWindowAndTheBarsFollowIt)
{
    placeAt("Zitadelle", 100, 100);
    placeAt("Feld", 600, 500);
    // Both bars are scrolled to their ends first, so that growing the window has to pull their
    // values back.
    scrollTo(hscroll(), 980);
    scrollTo(vscroll(), 944);
    // The script is taken once; resizing must not change it.
    const QByteArray script = composeScript(program->document().entries(), state()).bytes;
    const QSize first = form1->size();
    const struct {
        QSize grown;
        int hMaximum, vMaximum;
    } sizes[] = {
        {{300, 200}, 680, 744},   // the bars' values are pulled back to their new ends
        {{1200, 1000}, 0, 0},     // larger than the picture: nothing to scroll
        {{-100, -100}, 980, 944}, // never smaller than at first
        {{0, 0}, 980, 944},
    };
    for (const auto& s : sizes) {
        form1->resize(first + s.grown);
        QApplication::processEvents();
        // Negative growth is clamped, because the view never becomes smaller than at first.
        const QSize view = QSize(696, 577) + s.grown.expandedTo(QSize(0, 0));
        EXPECT_EQ(pic1->size(), view) << s.grown.width();
        EXPECT_EQ(hscroll()->maximum(), s.hMaximum);
        EXPECT_EQ(vscroll()->maximum(), s.vMaximum);
        EXPECT_EQ(pic1->shown().size(), view);
        // Beyond the picture's edge the view is black.
        const QPoint farCorner(pic1->width() - 1, pic1->height() - 1);
        // When there is nothing to scroll, the view is larger than the picture, so the far corner
        // lies beyond it. Otherwise the corner shows the landscape pixel at the corner plus the
        // scroll offset.
        EXPECT_EQ(pic1->shown().pixel(farCorner),
                  hscroll()->maximum() == 0 ? qRgb(0, 0, 0) : landscapePicture().pixel(farCorner + QPoint(hscroll()->value(), vscroll()->value())));
        // Each object keeps its place on the picture, and so the script its lines.
        EXPECT_EQ(state().pictureX(1), 100.0f);
        EXPECT_EQ(state().pictureY(2), 500.0f);
        EXPECT_EQ(composeScript(program->document().entries(), state()).bytes, script);
        form1->iconPass(15);
        const ObjectRecord& field = state().objects()[2];
        // The field's picture is only checked where all 15 × 15 pixels lie inside the view.
        if (field.x >= 0 && field.y >= 0 && field.x + 15 <= float(view.width()) && field.y + 15 <= float(view.height())) {
            EXPECT_TRUE(showsAt(pictures().scaled(TypeKey::Feld, 15), int(field.x), int(field.y)));
        }
    }
}

TEST_F(MapViewTest, TheZoomFollowsWheelKeysAndMenuAndKeepsThePointUnderTheMouse)
{
    auto* shownZoom = control<QLabel>(form1, "StatusZoom");
    EXPECT_EQ(shownZoom->text(), "100 %");
    scrollTo(hscroll(), 100);
    scrollTo(vscroll(), 50);
    // A wheel turn with Ctrl held, sent straight to the view at `at`.
    const auto turn = [this](int delta, QPointF at) {
        QWheelEvent event(at, pic1->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(pic1, &event);
    };
    const struct {
        int delta;
        QPointF at;
        int zoom, h, v;
    } turns[] = {
        // picture pixel (400, 250) stays under the mouse
        {120, {300, 200}, 150, 200, 117},
        {240, {300, 200}, 300, 300, 184},
        {-120, {300, 200}, 200, 250, 151},
        {-480, {0, 0}, 50, 250, 151},
        {-480, {0, 0}, 25, 0, 0}, // the whole picture fits: nothing to scroll
        {-120, {0, 0}, 25, 0, 0},
    };
    for (const auto& t : turns) {
        turn(t.delta, t.at);
        EXPECT_EQ(pic1->zoom(), t.zoom) << t.delta;
        EXPECT_EQ(shownZoom->text(), QString::number(t.zoom) + " %");
        EXPECT_EQ(hscroll()->value(), t.h) << t.zoom;
        EXPECT_EQ(vscroll()->value(), t.v) << t.zoom;
    }
    pic1->setFocus();
    const struct {
        Qt::Key key;
        int zoom;
    } keys[] = {{Qt::Key_Plus, 33}, {Qt::Key_Plus, 50}, {Qt::Key_Minus, 33}, {Qt::Key_0, 100}, {Qt::Key_Plus, 150}};
    for (const auto& k : keys) {
        QTest::keyClick(pic1, k.key, Qt::ControlModifier);
        EXPECT_EQ(pic1->zoom(), k.zoom);
    }
    control<QAction>(form1, "AnsichtGanzeKarte")->trigger();
    // At 33 % the picture, about 553 × 502, fits the 696 × 577 view; at 50 % it would be 838 wide
    // and would not.
    EXPECT_EQ(pic1->zoom(), 33);
    EXPECT_EQ(shownZoom->text(), "33 %");
    EXPECT_EQ(hscroll()->maximum(), 0);
    EXPECT_EQ(vscroll()->maximum(), 0);
}

TEST_F(MapViewTest, ZoomedPicturesAreScaledButNeverUnderEightPixels)
{
    placeAt("Zitadelle", 100, 100);
    const struct {
        int zoom, side;
    } cases[] = {{400, 60}, {200, 30}, {67, 10}, {25, 8}, {100, 15}};
    for (const auto& c : cases) {
        while (pic1->zoom() != c.zoom)
            QTest::keyClick(pic1, pic1->zoom() < c.zoom ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
        scrollTo(hscroll(), 0);
        scrollTo(vscroll(), 0);
        form1->iconPass(15);
        // The citadel was placed at (100, 100) at 100 %, so at the top-left scroll position it is
        // shown at 100 × zoom / 100 in both directions.
        const int corner = 100 * c.zoom / 100;
        EXPECT_TRUE(showsAt(pictures().scaled(TypeKey::Zitadelle, c.side), corner, corner)) << c.zoom;
        // The landscape is drawn scaled: at 400 % each landscape pixel is a square of four by four.
        if (c.zoom == 400) {
            EXPECT_EQ(pic1->shown().pixel(4, 4), landscapePicture().pixel(1, 1));
            EXPECT_EQ(pic1->shown().pixel(7, 7), landscapePicture().pixel(1, 1));
        }
    }
}

TEST_F(MapViewTest, ClicksOnTheSameLandscapePixelsWriteTheSameScriptAtAnyZoom)
{
    // Large enough to show every tree at 400 %.
    form1->resize(form1->size() + QSize(400, 300));
    placeAt("Zitadelle", 20, 20);
    // Pixels that a click reaches at every zoom: below 100 % a view pixel covers several.
    const QPoint trees[] = {{100, 100}, {200, 100}, {100, 200}, {200, 200}};
    // Places a tree on each landscape pixel by clicking where the view shows it.
    const auto plant = [this, &trees](int zoom) {
        for (const QPoint& tree : trees) {
            // `shownAt` turns a landscape coordinate into the view coordinate at that zoom;
            // clicking there must reach the same landscape pixel.
            const QPoint shown(int(shownAt(float(tree.x()), zoom)), int(shownAt(float(tree.y()), zoom)));
            placeAt("Baum", shown.x(), shown.y());
            EditorWindow* editor = program->editor(TypeKey::Baum);
            typeInto(control<QComboBox>(editor, "art"), "Eiche");
            typeInto(control<QLineEdit>(editor, "groesse"), "100");
            typeInto(control<QLineEdit>(editor, "drehung"), "90");
            click(control<QPushButton>(editor, "ok_button"));
            program->dialog().hide();
        }
    };
    plant(100);
    const QByteArray script = composeScript(program->document().entries(), state()).bytes;
    ASSERT_TRUE(script.contains("CREATE_TREE")) << script.constData();
    for (const int zoom : kZoomSteps) {
        // Undo back to the citadel alone, so that every zoom starts from the same map.
        while (state().count() > 1)
            ASSERT_TRUE(program->document().undo().ok());
        ASSERT_EQ(state().count(), 1);
        while (pic1->zoom() != zoom)
            QTest::keyClick(pic1, pic1->zoom() < zoom ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
        scrollTo(hscroll(), 0);
        scrollTo(vscroll(), 0);
        plant(zoom);
        // The script bytes must equal those written at 100 %.
        EXPECT_EQ(composeScript(program->document().entries(), state()).bytes, script) << zoom;
    }
}

TEST_F(MapViewTest, PlacementPaintsFiveThenTheTimerFifteen)
{
    placeAt("Zitadelle", 100, 100);
    // Placing paints a 5-pixel picture; only the pass with 15 draws the full size.
    EXPECT_TRUE(showsAt(pictures().scaled(TypeKey::Zitadelle, 5), 100, 100));
    form1->iconPass(15);
    EXPECT_TRUE(showsAt(pictures().scaled(TypeKey::Zitadelle, 15), 100, 100));
}

TEST_F(MapViewTest, ScrollingShowsBareLandscapeAndShiftsEveryRecord)
{
    placeAt("Zitadelle", 100, 100);
    placeAt("Feld", 600, 300);
    form1->iconPass(15);

    hscroll()->triggerAction(QScrollBar::SliderPageStepAdd);
    ASSERT_EQ(hscroll()->value(), 490);
    EXPECT_TRUE(showsLandscape());
    // A large step scrolls by 490, so the records move from x 100 and 600 to −390 and 110.
    EXPECT_EQ(state().objects()[1].x, -390.0f);
    EXPECT_EQ(state().objects()[2].x, 110.0f);
    form1->iconPass(15);
    EXPECT_TRUE(showsAt(pictures().scaled(TypeKey::Feld, 15), 110, 300));

    // Scrolling to both ends and back must bring the records back to their first places.
    scrollTo(hscroll(), 980);
    scrollTo(hscroll(), 0);
    scrollTo(vscroll(), 944);
    scrollTo(vscroll(), 0);
    EXPECT_EQ(state().objects()[1].x, 100.0f);
    EXPECT_EQ(state().objects()[1].y, 100.0f);
    EXPECT_EQ(state().objects()[2].x, 600.0f);
    form1->iconPass(15);
    EXPECT_TRUE(showsAt(pictures().scaled(TypeKey::Zitadelle, 15), 100, 100));
}

TEST_F(MapViewTest, TheWheelScrollsByTheSmallStep)
{
    placeAt("Zitadelle", 100, 100);
    const auto turn = [this](QPoint delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPointF at(300, 300);
        QWheelEvent event(at, pic1->mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(pic1, &event);
    };
    const struct {
        QPoint delta;
        Qt::KeyboardModifiers modifiers;
        int h, v;
    } turns[] = {
        {{0, -120}, Qt::NoModifier, 0, 20},     // a notch towards the user: down
        {{0, -240}, Qt::NoModifier, 0, 60},     // two notches at once
        {{0, 120}, Qt::NoModifier, 0, 40},      // up
        {{0, -120}, Qt::ShiftModifier, 20, 40}, // with Shift: to the right
        {{-120, 0}, Qt::NoModifier, 40, 40},    // a wheel that tilts
        {{0, -60}, Qt::NoModifier, 40, 40},     // half a notch: nothing yet
        {{0, -60}, Qt::NoModifier, 40, 60},     // the other half
        {{0, 720}, Qt::NoModifier, 40, 0},      // not beyond the top
    };
    for (const auto& t : turns) {
        turn(t.delta, t.modifiers);
        EXPECT_EQ(hscroll()->value(), t.h) << t.delta.x() << "," << t.delta.y();
        EXPECT_EQ(vscroll()->value(), t.v) << t.delta.x() << "," << t.delta.y();
        // As the bars' own handler does: the records follow, the landscape is painted anew.
        EXPECT_EQ(state().objects()[1].x, 100.0f - float(t.h));
        EXPECT_EQ(state().objects()[1].y, 100.0f - float(t.v));
        EXPECT_TRUE(showsLandscape());
    }
}

TEST_F(MapViewTest, TheCurrentObjectIsFramedWithoutTraces)
{
    placeAt("Zitadelle", 100, 100);
    placeAt("Hütte", 300, 300);
    dialog()->hide();
    program->editor(TypeKey::Huette)->hide();
    form1->iconPass(15);
    // What the view shows on the screen: the paints' picture with the frame over it.
    const auto onScreen = [this] { return pic1->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // Around the 15 × 15 picture, the ring two pixels outside is black and the middle of the ring
    // one pixel outside is yellow. The inside is left as the paints drew it.
    const auto framed = [&](int x, int y) {
        const QImage screen = onScreen();
        return screen.pixel(x - 2, y - 2) == qRgb(0, 0, 0) && screen.pixel(x + 16, y + 16) == qRgb(0, 0, 0)
            && screen.pixel(x - 1, y + 7) == qRgb(255, 255, 0) && screen.pixel(x + 15, y + 7) == qRgb(255, 255, 0)
            && screen.copy(x, y, 15, 15) == pic1->shown().copy(x, y, 15, 15);
    };
    EXPECT_EQ(pic1->marked(), QPointF(300, 300));
    EXPECT_TRUE(framed(300, 300));
    // The frame is not in what the paints left.
    EXPECT_TRUE(showsAt(pictures().scaled(TypeKey::Huette, 15), 300, 300));
    EXPECT_EQ(pic1->shown().pixel(298, 298), landscapePicture().pixel(298, 298));

    placeAt("Feld", 500, 200);
    EXPECT_TRUE(framed(500, 200));
    // After the frame moves to the field, the hut's surroundings on screen equal the painted
    // picture again.
    EXPECT_EQ(onScreen().copy(280, 280, 40, 40), pic1->shown().copy(280, 280, 40, 40)); // no trace left

    scrollTo(hscroll(), 100);
    // Scrolling by 100 moves the frame with the object, from x 500 to 400.
    EXPECT_EQ(pic1->marked(), QPointF(400, 200));
    EXPECT_TRUE(framed(400, 200));

    // A deleted object is framed nowhere.
    select("Nichts");
    // With the "Nichts" tool, a right click on the field opens the dialog, and "Command2" deletes
    // the field.
    rightClick(401, 201);
    ASSERT_TRUE(dialogShown());
    click(control<QPushButton>(dialog(), "Command2"));
    EXPECT_EQ(pic1->marked(), std::nullopt);
    EXPECT_EQ(onScreen(), pic1->shown());
}

TEST_F(MapViewTest, EveryRecordIsDrawnWhateverItsSerial)
{
    placeAt("Zitadelle", 5, 5);
    for (int i = 1; i <= 1200; ++i) {
        // Only the 1100th hut lies inside the view; all the others are placed at x −50.
        state().mouseX = qint16(i == 1100 ? 300 : -50); // only the 1100th hut lies in the view
        state().mouseY = 300;
        program->document().place(i <= 1100 ? TypeKey::Huette : TypeKey::GrHuette);
    }
    state().mouseX = 400;
    state().mouseY = 400;
    program->document().place(TypeKey::DorfZ);
    // Index 1 holds the citadel, so index 1101 holds the 1100th hut.
    ASSERT_EQ(state().objects()[1101].name, "Hütte 1100");
    form1->iconPass(15);
    const ObjectRecord& hut = state().objects()[1101];
    EXPECT_TRUE(showsAt(pictures().scaled(TypeKey::Huette, 15), int(hut.x), int(hut.y)));
    // The records past 1100 (the large huts and the village centre) must be drawn too.
    EXPECT_TRUE(showsAt(pictures().scaled(TypeKey::DorfZ, 15), 400, 400));
}

TEST_F(MapViewTest, PicturesAreCutAtTheEdges)
{
    placeAt("Zitadelle", 690, 570);
    state().mouseX = -20;
    state().mouseY = 100;
    program->document().place(TypeKey::Stein);
    form1->iconPass(15);
    const QImage citadel = pictures().scaled(TypeKey::Zitadelle, 15);
    // Only 6 × 7 pixels of the citadel fit in the 696 × 577 view, and they are its top-left
    // corner.
    EXPECT_EQ(pic1->shown().copy(690, 570, 6, 7), citadel.copy(0, 0, 6, 7));
    // The stone spans x −20 to −6, so none of it reaches the view.
    EXPECT_EQ(pic1->shown().pixel(0, 100), landscapePicture().pixel(0, 100)); // fully left of the view
}

TEST_F(MapViewTest, ActivationRepaintsTheLandscapeWithSmallPictures)
{
    placeAt("Zitadelle", 100, 100);
    placeAt("Hütte", 300, 300);
    form1->iconPass(15);
    ASSERT_TRUE(waitActive(program->editor(TypeKey::Huette)));
    program->dialog().hide();
    program->editor(TypeKey::Huette)->hide();
    program->showMainWindow();
    ASSERT_TRUE(waitActive(form1));
    // After activation the hut is drawn at 5 pixels again.
    EXPECT_TRUE(showsAt(pictures().scaled(TypeKey::Huette, 5), 300, 300));
    // The rest of the former 15 x 15 picture is landscape again.
    EXPECT_EQ(pic1->shown().pixel(312, 312), landscapePicture().pixel(312, 312));
}

} // namespace
