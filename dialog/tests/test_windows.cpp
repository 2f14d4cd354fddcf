// SPDX-License-Identifier: MIT
// The two windows as the user meets them: captions, sizes and places in
// twips, every control of the tool window, fonts, tab order, the picture and
// icon, and the shared lifetime of the two windows.
#include "dialog_fixture.h"

#include "data_rows.h"

#include "dialog/canvas_label.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

using dialog::testing::Session;

namespace {

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(ui::twipsToPixelsRounded(left), ui::twipsToPixelsRounded(top),
                 ui::twipsToPixelsRounded(width), ui::twipsToPixelsRounded(height));
}

QString captionOf(const QWidget *control) {
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (auto *button = qobject_cast<const QPushButton *>(control))
        return button->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    return {};
}

}  // namespace

class WindowsTest : public dialog::testing::SessionTest {
    Q_OBJECT
private slots:
    void canvasWindow() {
        dialog::Form1 &form = session->form1();
        QCOMPARE(form.windowTitle(), QStringLiteral("Pelnor"));
        QVERIFY(form.isWindow());
        QCOMPARE(form.windowType(), Qt::Window);
        QVERIFY(form.minimumSize() != form.maximumSize());  // sizable
        QCOMPARE(form.geometry(), twipsRect(645, 630, 8895, 8265));
        QCOMPARE(form.scaleWidth(), 8895.0);
        QCOMPARE(form.scaleHeight(), 8265.0);
        QVERIFY(!form.windowIcon().isNull());
        QCOMPARE(form.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
        QVERIFY(form.windowIcon().availableSizes().contains(QSize(32, 32)));
        // A picture, not a blank square.
        const QImage icon = form.windowIcon().pixmap(32, 32).toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                colours.insert(icon.pixel(x, y));
        QVERIFY(colours.size() > 2);
    }

    void toolWindow() {
        dialog::Dialog &dialog = session->dialog();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("グラフの描画"));
        QVERIFY(dialog.isWindow());
        QCOMPARE(dialog.windowType(), Qt::Tool);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
        // The canvas's own tool window, as the window system sees it.
        QVERIFY(dialog.windowHandle());
        QCOMPARE(dialog.windowHandle()->transientParent(), session->form1().windowHandle());
        // At its place in twips as far as the screen allows: moved in from
        // the right edge of a screen too narrow for it, never resized.
        const QRect design = twipsRect(9600, 555, 5025, 7560);
        const QRect area = dialog.screen()->availableGeometry();
        QCOMPARE(dialog.size(), design.size());
        QVERIFY(area.contains(dialog.frameGeometry()));
        QCOMPARE(dialog.geometry().y(), design.y());
        if (design.right() + dialog.frameGeometry().right() - dialog.geometry().right() <=
            area.right())
            QCOMPARE(dialog.geometry().x(), design.x());
        else
            QCOMPARE(dialog.frameGeometry().right(), area.right());
        QCOMPARE(dialog.minimumSize(), dialog.size());
        QCOMPARE(dialog.maximumSize(), dialog.size());
        QVERIFY(dialog.windowIcon().isNull());  // the canvas's icon is not the tool window's
        QVERIFY(dialog.isVisible());
        QVERIFY(session->form1().isVisible());
    }

    void controls_data() {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("gothic");

        const auto row = [](const char *name, const char *container, const char *kind,
                            const char *caption, int l, int t, int w, int h, bool gothic) {
            QTest::newRow(name) << QString::fromUtf8(container) << QString::fromUtf8(kind)
                                << QString::fromUtf8(caption) << twipsRect(l, t, w, h) << gothic;
        };
        row("Label1", "Dialog", "QLabel", "関数の係数を入力してください　(整数または実数)", 240,
            720, 4095, 375, false);
        row("Frame3", "Dialog", "QGroupBox", "次数関数", 120, 1200, 4815, 855, false);
        row("Label14", "Frame3", "QLabel", "y =", 240, 240, 1215, 495, true);
        row("Zisuu1Txt", "Frame3", "QLineEdit", "1", 840, 240, 615, 375, false);
        row("Label15", "Frame3", "QLabel", "x", 1560, 240, 615, 495, true);
        row("Zisuu2Txt", "Frame3", "QLineEdit", "1", 1800, 240, 495, 270, false);
        row("Label22", "Frame3", "QLabel", "+", 2400, 240, 1215, 495, true);
        row("Zisuu3Txt", "Frame3", "QLineEdit", "1", 2640, 240, 615, 375, false);
        row("ZisuuBtn", "Frame3", "QPushButton", "描画", 3360, 240, 1215, 375, false);
        row("Frame1", "Dialog", "QGroupBox", "三角関数", 120, 2160, 4815, 1815, false);
        row("Label2", "Frame1", "QLabel", "y = sin(", 240, 240, 1215, 495, true);
        row("SinTxt", "Frame1", "QLineEdit", "1", 1320, 240, 975, 375, false);
        row("Label3", "Frame1", "QLabel", "x)", 2400, 240, 615, 495, true);
        row("SinBtn", "Frame1", "QPushButton", "描画", 3360, 240, 1215, 375, false);
        row("Label8", "Frame1", "QLabel", "y = cos(", 240, 720, 1215, 495, true);
        row("CosTxt", "Frame1", "QLineEdit", "1", 1320, 720, 975, 375, false);
        row("Label7", "Frame1", "QLabel", "x)", 2400, 720, 615, 495, true);
        row("CosBtn", "Frame1", "QPushButton", "描画", 3360, 720, 1215, 375, false);
        row("Label9", "Frame1", "QLabel", "y = tan(", 240, 1200, 1215, 495, true);
        row("TanTxt", "Frame1", "QLineEdit", "1", 1320, 1200, 975, 375, false);
        row("Label10", "Frame1", "QLabel", "x)", 2400, 1200, 615, 495, true);
        row("TanBtn", "Frame1", "QPushButton", "描画", 3360, 1200, 1215, 375, false);
        row("Frame4", "Dialog", "QGroupBox", "その他の関数", 120, 4080, 4815, 2295, false);
        row("Label13", "Frame4", "QLabel", "y = log(", 240, 240, 1215, 495, true);
        row("LogTxt", "Frame4", "QLineEdit", "1", 1320, 240, 975, 375, false);
        row("Label16", "Frame4", "QLabel", "x)", 2400, 240, 615, 495, true);
        row("LogBtn", "Frame4", "QPushButton", "描画", 3360, 240, 1215, 375, false);
        row("Label18", "Frame4", "QLabel", "y = e", 240, 720, 1215, 495, true);
        row("ETxt", "Frame4", "QLineEdit", "1", 1080, 720, 615, 270, false);
        row("EBtn", "Frame4", "QPushButton", "描画", 3360, 720, 1215, 375, false);
        row("Label17", "Frame4", "QLabel", "y =Tan    (", 240, 1200, 1575, 495, true);
        row("Label19", "Frame4", "QLabel", "-1", 1200, 1200, 255, 255, false);
        row("AtanTxt", "Frame4", "QLineEdit", "1", 1680, 1200, 855, 375, false);
        row("Label4", "Frame4", "QLabel", "x)", 2640, 1200, 615, 495, true);
        row("AtanBtn", "Frame4", "QPushButton", "描画", 3360, 1200, 1215, 375, false);
        row("Label20", "Frame4", "QLabel", "y =√ (", 240, 1680, 1575, 495, true);
        row("SqrTxt", "Frame4", "QLineEdit", "1", 1320, 1680, 975, 375, false);
        row("Label21", "Frame4", "QLabel", "x)", 2400, 1680, 615, 495, true);
        row("SqrBtn", "Frame4", "QPushButton", "描画", 3360, 1680, 1215, 375, false);
        row("Frame2", "Dialog", "QGroupBox", "グラフの表示倍率", 120, 6480, 4815, 975, false);
        row("Label5", "Frame2", "QLabel", "X：", 240, 360, 735, 375, true);
        row("BairitsuXTxt", "Frame2", "QLineEdit", "100", 720, 360, 855, 375, false);
        row("Label11", "Frame2", "QLabel", "%", 1680, 480, 495, 255, false);
        row("Label6", "Frame2", "QLabel", "Y：", 2280, 360, 735, 375, true);
        row("BairitsuYTxt", "Frame2", "QLineEdit", "100", 2760, 360, 855, 375, false);
        row("Label12", "Frame2", "QLabel", "%", 3720, 480, 495, 255, false);
    }

    void controls() {
        QFETCH(QString, container);
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(bool, gothic);

        auto *control =
            session->dialog().findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), container);
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
        QCOMPARE(captionOf(control), caption);
        QCOMPARE(control->geometry(), place);
        // The Gothic captions at 15.75 points, or smaller where they would not
        // fit at that size (see test_captions.cpp).
        const QFont face = ui::japaneseGothicFont(15.75);
        const double points = control->font().pointSizeF();
        QCOMPARE(control->font().family() == face.family() && points > 9 && points <= 15.75,
                 gothic);
    }

    void framesShowTheirCaptionInTheirTopEdge_data() {
        QTest::addColumn<int>("firstRowTop");  // twips
        row("Frame3", 240);
        row("Frame1", 240);
        row("Frame4", 240);
        row("Frame2", 360);
    }

    void framesShowTheirCaptionInTheirTopEdge() {
        QFETCH(int, firstRowTop);
        auto *frame =
            session->dialog().findChild<QGroupBox *>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(frame);
        const QImage image = frame->grab().toImage();
        const int background = qGray(image.pixel(image.width() - 4, 0));
        // The top edge, found down the column right of the buttons.
        int edge = -1;
        for (int y = 0; y < image.height() && edge < 0; ++y)
            if (std::abs(qGray(image.pixel(image.width() - 4, y)) - background) > 24)
                edge = y;
        QVERIFY(edge >= 0);
        // The first row lies below the edge, inside the frame.
        QVERIFY2(edge < ui::twipsToPixelsRounded(firstRowTop), qPrintable(QString::number(edge)));
        // The caption's dark glyphs reach above and below the edge.
        int captionTop = image.height(), captionBottom = -1;
        for (int y = 0; y < ui::twipsToPixelsRounded(firstRowTop); ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                if (qGray(image.pixel(x, y)) < 96) {
                    captionTop = std::min(captionTop, y);
                    captionBottom = std::max(captionBottom, y);
                }
        QVERIFY2(
            captionTop < edge && edge < captionBottom,
            qPrintable(
                QString("caption %1..%2, edge %3").arg(captionTop).arg(captionBottom).arg(edge)));
    }

    void exponentsAreSmallerThanTheirBase_data() {
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<QString>("base");
        row("x^n", "Zisuu2Txt", "Zisuu1Txt");
        row("e^x", "ETxt", "SqrTxt");
        row("Tan^-1", "Label19", "AtanTxt");
    }

    void exponentsAreSmallerThanTheirBase() {
        QFETCH(QString, exponent);
        QFETCH(QString, base);
        auto *small = session->dialog().findChild<QWidget *>(exponent);
        auto *normal = session->dialog().findChild<QWidget *>(base);
        QVERIFY(small->font().pointSizeF() < normal->font().pointSizeF());
        // Raised: it ends above the bottom of a normal box of the same row.
        QVERIFY(small->geometry().bottom() < small->y() + normal->height() - 1);
    }

    void canvasLabelsUseTheGothicFace() {
        const QFont face = ui::japaneseGothicFont(15.75);
        for (const char *name : {"ZeroValue", "ValueLbl2", "ValueLbl", "YLbl", "XLbl"}) {
            dialog::CanvasLabel *label = session->label(QString::fromLatin1(name));
            QCOMPARE(label->font().family(), face.family());
            QCOMPARE(label->font().pointSizeF(), 15.75);
        }
        QVERIFY(face.family().contains(QStringLiteral("Gothic")) ||
                face.family().contains(QStringLiteral("ゴシック")));
    }

    // Rows top to bottom, each row's boxes left to right and then its button,
    // the magnification boxes last, X before Y as they are laid out.
    void focusStartsInSinTxtAndFollowsTheReadingOrder() {
        dialog::Dialog &dialog = session->dialog();
        QCOMPARE(dialog.focusWidget(), session->box(QStringLiteral("SinTxt")));

        const QStringList expected = {"SinTxt",    "SinBtn",    "CosTxt",       "CosBtn",
                                      "TanTxt",    "TanBtn",    "LogTxt",       "LogBtn",
                                      "ETxt",      "EBtn",      "AtanTxt",      "AtanBtn",
                                      "SqrTxt",    "SqrBtn",    "BairitsuXTxt", "BairitsuYTxt",
                                      "Zisuu1Txt", "Zisuu2Txt", "Zisuu3Txt",    "ZisuuBtn"};
        QStringList order;
        QWidget *widget = session->box(QStringLiteral("SinTxt"));
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != session->box(QStringLiteral("SinTxt")) &&
                 order.size() <= expected.size());
        QCOMPARE(order, expected);

        // And the keyboard really moves along it.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        session->box(QStringLiteral("SinTxt"))->setFocus();
        for (const char *next : {"SinBtn", "CosTxt", "CosBtn", "TanTxt", "TanBtn"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
        }
        session->box(QStringLiteral("BairitsuYTxt"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), session->box(QStringLiteral("Zisuu1Txt")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), session->box(QStringLiteral("BairitsuYTxt")));
    }

    void image1ShowsAPictureOfItsOwn() {
        auto *image = session->dialog().findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(image);
        QCOMPARE(image->geometry(), twipsRect(2640, 120, 2280, 345));
        const QImage picture = image->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(152, 23));
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colours.insert(picture.pixel(x, y));
        QVERIFY(colours.size() > 10);
    }

    void nothingIsPlottedAtStartUp() {
        QVERIFY(session->inkedPixels().empty());
        QVERIFY(!session->label(QStringLiteral("ValueLbl"))->isVisible());
        QVERIFY(!session->label(QStringLiteral("ValueLbl2"))->isVisible());
        QCOMPARE(session->form1().Line1->y1, 4132.5);
    }

    void closingEitherWindowClosesBoth_data() {
        QTest::addColumn<bool>("closeCanvas");
        row("Form1", true);
        row("Dialog", false);
    }

    void closingEitherWindowClosesBoth() {
        QFETCH(bool, closeCanvas);
        QWidget &closed = closeCanvas ? static_cast<QWidget &>(session->form1())
                                      : static_cast<QWidget &>(session->dialog());
        // Closed from inside the event loop, as a user would: the program ends
        // when exec() returns. The guard only keeps a failure from hanging.
        QTimer::singleShot(0, &closed, &QWidget::close);
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        guard.start(60000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!session->form1().isVisible());
        QVERIFY(!session->dialog().isVisible());
    }
};

QTEST_MAIN(WindowsTest)
#include "test_windows.moc"
