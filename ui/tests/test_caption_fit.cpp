// SPDX-License-Identifier: MIT
// Captions fitted to their room on a small window: a label's room is its
// width, or less where a box or a button of its row starts inside it; a
// button's is its face; a word-wrapped label's is its height. The font steps
// down in half points, only as far as it must, and what is painted stays in
// the room.
//
// Run twice: on the default screen, and at scale factor 2 on a 1600 × 1200
// screen (see CMakeLists.txt).
#include "ui/caption_fit.h"

#include "data_rows.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>

namespace {

constexpr double designPoints = 12;
const QString caption = QStringLiteral("Magnification of x:");

QFont designFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(designPoints);
    return font;
}

double widthAt(const QWidget *control, const QString &text, double points) {
    QFont font = control->font();
    font.setPointSizeF(points);
    return QFontMetricsF(font, control).horizontalAdvance(text);
}

// The rightmost column with dark ink, in device pixels; -1 when there is none.
int lastInk(QWidget *control) {
    const QImage image = control->grab().toImage();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = last + 1; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                last = x;
    return last;
}

// The width a button's style gives its caption.
double buttonFace(QWidget *button, const QString &text) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

}  // namespace

class TestCaptionFit : public QObject {
    Q_OBJECT
private slots:
    void aCaptionFitsItsRoom_data();
    void aCaptionFitsItsRoom();
    void aWrappedLabelFitsItsHeight_data();
    void aWrappedLabelFitsItsHeight();
    void theFontStopsAtOnePoint();
    void otherControlsHaveNoRoom();
    void overflowingCaptionsNamesWhatRunsPast();
};

void TestCaptionFit::aCaptionFitsItsRoom_data() {
    // Widths as fractions of the caption's own width at the design size.
    QTest::addColumn<QString>("kind");    // the control whose caption is fitted
    QTest::addColumn<double>("width");    // of that control
    QTest::addColumn<QString>("beside");  // a control in the same window
    QTest::addColumn<double>("besideAt");
    QTest::addColumn<bool>("besideInRow");  // at the caption's line, or below it
    QTest::addColumn<double>("room");       // what the caption must fit in
    QTest::addColumn<bool>("shrinks");
    row("label wide enough", "label", 1.2, "", 0.0, true, 1.2, false);
    row("label too narrow", "label", 0.6, "", 0.0, true, 0.6, true);
    row("a box starting inside the label", "label", 1.5, "box", 0.7, true, 0.7, true);
    row("a button starting inside the label", "label", 1.5, "button", 0.8, true, 0.8, true);
    row("a box past the label's end", "label", 1.1, "box", 1.3, true, 1.1, false);
    row("a box starting left of the label", "label", 1.2, "box", -0.5, true, 1.2, false);
    row("a box in the next row", "label", 1.5, "box", 0.5, false, 1.5, false);
    // The programs lay a small label over the blanks of a wider one.
    row("a label starting inside the label", "label", 1.5, "label", 0.5, true, 1.5, false);
    row("button face wide enough", "button", 1.6, "", 0.0, true, -1.0, false);
    row("button face too narrow", "button", 0.7, "", 0.0, true, -1.0, true);
}

void TestCaptionFit::aCaptionFitsItsRoom() {
    QFETCH(QString, kind);
    QFETCH(double, width);
    QFETCH(QString, beside);
    QFETCH(double, besideAt);
    QFETCH(bool, besideInRow);
    QFETCH(double, room);
    QFETCH(bool, shrinks);

    QWidget window;
    window.setFont(designFont());
    window.resize(900, 200);
    QWidget *control = kind == "label" ? static_cast<QWidget *>(new QLabel(caption, &window))
                                       : new QPushButton(caption, &window);
    const double natural = widthAt(control, caption, designPoints);
    const int left = int(std::ceil(natural * 0.6)) + 10;
    control->setGeometry(left, 20, int(std::round(natural * width)), 40);
    if (!beside.isEmpty()) {
        QWidget *other = beside == "box" ? new QLineEdit(&window) : nullptr;
        if (beside == "button")
            other = new QPushButton(QStringLiteral("Go"), &window);
        else if (beside == "label")
            other = new QLabel(QStringLiteral("2"), &window);
        other->setGeometry(left + int(std::round(natural * besideAt)), besideInRow ? 20 : 70, 60,
                           24);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const double expectedRoom =
        kind == "label" ? std::round(natural * room) : buttonFace(control, caption);
    QCOMPARE(ui::captionRoom(control), expectedRoom);

    ui::fitCaptions(&window);
    const double points = control->font().pointSizeF();
    QVERIFY2(widthAt(control, caption, points) <= expectedRoom,
             qPrintable(QStringLiteral("%1 px in %2 px at %3 points")
                            .arg(widthAt(control, caption, points))
                            .arg(expectedRoom)
                            .arg(points)));
    if (!shrinks) {
        QCOMPARE(points, designPoints);
        return;
    }
    // Down in half points, and no further than it must.
    QVERIFY(points < designPoints);
    QCOMPARE(std::fmod(designPoints - points, 0.5), 0.0);
    QVERIFY(widthAt(control, caption, points + 0.5) > expectedRoom);
    QCOMPARE(control->font().family(), designFont().family());
    QVERIFY(ui::overflowingCaptions(&window).isEmpty());
    if (kind == "label") {
        // What is painted ends in the room too.
        const int ink = lastInk(control);
        QVERIFY(ink >= 0);
        QVERIFY2(ink < expectedRoom * control->devicePixelRatioF(),
                 qPrintable(QStringLiteral("ink to %1 of %2").arg(ink).arg(expectedRoom)));
    }
}

void TestCaptionFit::aWrappedLabelFitsItsHeight_data() {
    QTest::addColumn<int>("lines");  // that the label's height holds at the design size
    QTest::addColumn<bool>("shrinks");
    row("room for every line", 6, false);
    row("room for two lines", 2, true);
    row("room for one line", 1, true);
}

void TestCaptionFit::aWrappedLabelFitsItsHeight() {
    QFETCH(int, lines);
    QFETCH(bool, shrinks);
    QWidget window;
    window.setFont(designFont());
    auto *label = new QLabel(
        QStringLiteral("Type the coefficients of the function, whole or real numbers"), &window);
    label->setWordWrap(true);
    const QFontMetricsF metrics(label->font(), label);
    // About a third of the text a line: three lines at the design size.
    const int width = int(metrics.horizontalAdvance(label->text()) / 3 + metrics.height());
    label->setGeometry(10, 10, width, int(std::ceil(metrics.lineSpacing() * lines + 4)));
    window.resize(width + 20, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label->heightForWidth(width) > label->height(), shrinks);

    ui::fitCaption(label);
    const double points = label->font().pointSizeF();
    QVERIFY(label->heightForWidth(width) <= label->height());
    if (!shrinks) {
        QCOMPARE(points, designPoints);
        return;
    }
    QVERIFY(points < designPoints);
    QCOMPARE(std::fmod(designPoints - points, 0.5), 0.0);
    QFont larger = label->font();
    larger.setPointSizeF(points + 0.5);
    label->setFont(larger);
    QVERIFY(label->heightForWidth(width) > label->height());
}

void TestCaptionFit::theFontStopsAtOnePoint() {
    QWidget window;
    window.setFont(designFont());
    auto *label = new QLabel(caption, &window);
    label->setGeometry(10, 10, 2, 30);
    auto *wrapped = new QLabel(caption + caption + caption, &window);
    wrapped->setWordWrap(true);
    wrapped->setGeometry(10, 50, 8, 2);
    ui::fitCaptions(&window);
    QCOMPARE(label->font().pointSizeF(), 1.0);
    QCOMPARE(wrapped->font().pointSizeF(), 1.0);
}

void TestCaptionFit::otherControlsHaveNoRoom() {
    QWidget window;
    window.setFont(designFont());
    auto *box = new QLineEdit(caption, &window);
    box->setGeometry(10, 10, 20, 24);
    auto *check = new QCheckBox(caption, &window);
    check->setGeometry(10, 40, 30, 24);
    QCOMPARE(ui::captionRoom(box), -1.0);
    QCOMPARE(ui::captionRoom(check), -1.0);
    ui::fitCaptions(&window);
    QCOMPARE(box->font().pointSizeF(), designPoints);
    QCOMPARE(check->font().pointSizeF(), designPoints);
    // An empty caption, or a font given in pixels, is left as it is.
    auto *empty = new QLabel(&window);
    empty->setGeometry(10, 70, 1, 24);
    auto *pixels = new QLabel(caption, &window);
    QFont pixelFont = designFont();
    pixelFont.setPixelSize(16);
    pixels->setFont(pixelFont);
    pixels->setGeometry(10, 100, 10, 24);
    ui::fitCaptions(&window);
    QCOMPARE(empty->font().pointSizeF(), designPoints);
    QCOMPARE(pixels->font().pixelSize(), 16);
}

void TestCaptionFit::overflowingCaptionsNamesWhatRunsPast() {
    QWidget window;
    window.setFont(designFont());
    window.resize(600, 300);
    const auto place = [&](QWidget *control, const char *name, int top, int width) {
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(10, top, width, 30);
        return control;
    };
    place(new QLabel(caption, &window), "Tight", 10, 30);
    place(new QLabel(caption, &window), "Roomy", 50, 500);
    place(new QPushButton(caption, &window), "Narrow", 90, 40);
    place(new QCheckBox(caption, &window), "Check", 130, 40);
    place(new QLabel(caption, &window), "Hidden", 170, 30)->hide();
    auto *rich = new QLabel(QStringLiteral("<b>") + caption + QStringLiteral("</b>"), &window);
    rich->setTextFormat(Qt::RichText);
    place(rich, "Rich", 210, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList found = ui::overflowingCaptions(&window);
    found.sort();
    QCOMPARE(found,
             (QStringList{QStringLiteral("Check: ") + caption, QStringLiteral("Narrow: ") + caption,
                          QStringLiteral("Tight: ") + caption}));
    // Labels and buttons are fitted; a check box keeps its font.
    ui::fitCaptions(&window);
    QCOMPARE(ui::overflowingCaptions(&window), QStringList{QStringLiteral("Check: ") + caption});
    QCOMPARE(window.findChild<QLabel *>("Roomy")->font().pointSizeF(), designPoints);
}

QTEST_MAIN(TestCaptionFit)
#include "test_caption_fit.moc"
