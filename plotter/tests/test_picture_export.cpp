// SPDX-License-Identifier: MIT
// The surface's menu and the picture taken out of the program: the clipboard,
// a PNG file and an SVG file replayed from the recorded operations.
#include "plotter_fixture.h"

#include "plotter/picture_export.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstdlib>

using namespace fixture;

namespace {

constexpr int surfaceWidth = 500, surfaceHeight = 400;

QImage rgb32(const QImage &image) { return image.convertToFormat(QImage::Format_RGB32); }

QImage renderedSvg(const QByteArray &svg, QSize size) {
    QSvgRenderer renderer(svg);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::yellow);  // the document paints its own background
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// A pixel of a rendered vector line is the line's colour or, at its edges,
// a blend of it with the white behind it: white + t * (colour - white) with
// t well above 0.
bool near(QRgb pixel, const QColor &color) {
    const int channels[3][2] = {
        {qRed(pixel), color.red()}, {qGreen(pixel), color.green()}, {qBlue(pixel), color.blue()}};
    double share = -1;
    for (const auto &[value, wanted] : channels) {
        if (wanted == 255) {
            if (value < 200)
                return false;
            continue;
        }
        const double t = (255.0 - value) / (255.0 - wanted);
        if (share < 0)
            share = t;
        else if (std::abs(t - share) > 0.1)
            return false;
    }
    return share >= 0.4;
}

// The share of `from`'s pixels of exactly `color` that have a pixel near it
// in `to` within one pixel.
// Pixels in `skip` are not counted: the labels, whose colours come near
// their curves' and whose glyphs each renderer smooths its own way.
double matchedShare(const QImage &from, const QImage &to, const QColor &color, bool exact,
                    const QRegion &skip = {}) {
    int total = 0, matched = 0;
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x) {
            if (skip.contains(QPoint(x, y)))
                continue;
            const QRgb pixel = from.pixel(x, y);
            if (exact ? pixel != color.rgb() : !near(pixel, color))
                continue;
            ++total;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const QPoint at(x + dx, y + dy);
                    if (!to.rect().contains(at))
                        continue;
                    const QRgb other = to.pixel(at);
                    found = exact ? near(other, color) : other == color.rgb();
                }
            matched += found;
        }
    return total ? double(matched) / total : 0;
}

}  // namespace

class PictureExport : public QObject {
    Q_OBJECT
    std::unique_ptr<ui::CapturedMessages> messages;
    plotter::Sample4 *window = nullptr;
    ui::Surface *surface = nullptr;
    std::unique_ptr<QTemporaryDir> folder;

    QAction *action(const char *name) const {
        return control<QMenu>(window, "Picture1Menu")->findChild<QAction *>(name);
    }

private slots:
    void init() {
        messages = std::make_unique<ui::CapturedMessages>();
        window = new plotter::Sample4;
        QVERIFY(showWithSurface(window, surfaceWidth, surfaceHeight));
        surface = picture(window);
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }
    void cleanup() {
        delete window;
        messages.reset();
        folder.reset();
    }

    void menu_opens_on_the_surface_in_its_order() {
        auto *menu = control<QMenu>(window, "Picture1Menu");
        QVERIFY(!menu->isVisible());
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 80),
                                surface->mapToGlobal(QPoint(100, 80)));
        QCoreApplication::sendEvent(surface, &event);
        QVERIFY(menu->isVisible());
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.size(), 9);
        QCOMPARE(actions[0]->text(), QStringLiteral("画像をコピー"));
        QCOMPARE(actions[0]->shortcut(), QKeySequence(QKeySequence::Copy));
        QCOMPARE(actions[1]->text(), QStringLiteral("画像を保存..."));
        QVERIFY(actions[2]->isSeparator());
        const QStringList checkItems{"定義されない点を飛ばす", "格子を表示", "y軸の目盛り",
                                     "凡例を表示"};
        for (int i = 0; i < checkItems.size(); ++i) {
            QCOMPARE(actions[3 + i]->text(), checkItems[i]);
            QVERIFY(actions[3 + i]->isCheckable());
            QVERIFY(!actions[3 + i]->isChecked());  // at every start without preferences
        }
        QVERIFY(actions[7]->isSeparator());
        QCOMPARE(actions[8]->text(), QStringLiteral("表示を元に戻す"));
        QCOMPARE(actions[8]->shortcut(), QKeySequence(Qt::Key_Home));
        menu->hide();
        // Opening the menu drew nothing and moved nothing.
        QCOMPARE(control<QLineEdit>(window, "editmx")->text(), QStringLiteral("0"));
        QVERIFY(messages->messages.empty());
    }

    void copy_puts_the_picture_on_the_clipboard() {
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("before"));
        surface->setFocus();
        QTest::keyClick(surface, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(rgb32(clipboard->image()), rgb32(surface->picture()));
        QCOMPARE(clipboard->image().size(), surface->picture().size());

        // From the menu, after a change of picture.
        control<QLineEdit>(window, "editcalc3")->setText("x*x");
        window->Command1_Click();
        clipboard->setText(QStringLiteral("before"));
        action("CopyPicture")->trigger();
        QCOMPARE(rgb32(clipboard->image()), rgb32(surface->picture()));
        QVERIFY(curveColorsIn(rgb32(clipboard->image())).count(magenta.rgb()));

        // Control+C in a text box is that box's copy.
        auto *box = control<QLineEdit>(window, "editcalc0");
        box->setFocus();
        box->selectAll();
        clipboard->setText(QStringLiteral("before"));
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("2*x+1"));
        QVERIFY(clipboard->image().isNull());
    }

    void saved_png_is_the_picture_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "picture.png";
        QTest::newRow("capital PNG") << "picture.PNG";
        QTest::newRow("no suffix") << "picture";
        QTest::newRow("svg inside the name") << "picture.svg.png";
    }

    void saved_png_is_the_picture() {
        QFETCH(QString, name);
        const QString path = folder->filePath(name);
        plotter::AnsweredSaveDialog dialog(path);
        action("SavePicture")->trigger();
        QCOMPARE(dialog.asked, 1);
        QVERIFY(messages->messages.empty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
        const QImage saved(path, "PNG");
        QCOMPARE(saved.size(), surface->picture().size());
        QCOMPARE(rgb32(saved), rgb32(surface->picture()));
    }

    void saved_svg_draws_the_curves_at_their_places_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("width");
        QTest::newRow("thin") << "picture.svg"
                              << "1";
        QTest::newRow("wide, capital SVG") << "picture.SVG"
                                           << "4";
    }

    void saved_svg_draws_the_curves_at_their_places() {
        QFETCH(QString, name);
        QFETCH(QString, width);
        control<QLineEdit>(window, "DrawWidthTxt")->setText(width);
        control<QCheckBox>(window, "XChk")->click();  // labels: " 1 ", " 0 ", " 2 "
        const QString path = folder->filePath(name);
        plotter::AnsweredSaveDialog dialog(path);
        action("SavePicture")->trigger();
        QVERIFY(messages->messages.empty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        // Vectors: each curve one polyline, each label text.
        QVERIFY(svg.startsWith("<?xml"));
        QVERIFY(svg.count("<polyline") >= 3);
        QVERIFY(svg.contains("<text"));
        QVERIFY(!svg.contains("<image"));

        const QImage picture = rgb32(surface->picture());
        const QImage back = renderedSvg(svg, picture.size());
        QRegion labels;
        for (const ui::DrawOp &op : surface->pictureOps())
            if (op.kind == ui::DrawOp::Print) {
                const QFontMetricsF metrics(*op.font, &surface->picture());
                labels +=
                    QRectF(op.fromPx, QSizeF(metrics.horizontalAdvance(op.text), metrics.height()))
                        .toAlignedRect()
                        .adjusted(-2, -2, 2, 2);
            }
        for (const QColor &color : {blue, red, orange}) {
            const double pictureInSvg = matchedShare(picture, back, color, true, labels);
            const double svgInPicture = matchedShare(back, picture, color, false, labels);
            QVERIFY2(pictureInSvg > 0.97 && svgInPicture > 0.97,
                     qPrintable(QStringLiteral("%1: %2 of the picture, %3 of the SVG")
                                    .arg(color.name())
                                    .arg(pictureInSvg)
                                    .arg(svgInPicture)));
        }
        // The dotted axes stand in the same row and column.
        int axisPixels = 0;
        for (int x = 0; x < surfaceWidth; ++x)
            axisPixels += qGray(back.pixel(x, 200)) < 128;
        QVERIFY(axisPixels > surfaceWidth / 3);
        QCOMPARE(back.pixel(0, 0), qRgb(255, 255, 255));
    }

    void saving_that_fails_says_so_and_keeps_the_old_file() {
        // A folder in the file's place cannot be replaced by the picture.
        const QString path = folder->filePath("taken.png");
        QVERIFY(QDir(folder->path()).mkdir("taken.png"));
        plotter::AnsweredSaveDialog dialog(path);
        action("SavePicture")->trigger();
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages[0].title, QStringLiteral("画像を保存"));
        QVERIFY(messages->messages[0].text.startsWith(
            QStringLiteral("画像を保存できませんでした: ") + path));
        QVERIFY(QFileInfo(path).isDir());

        const QString missing = folder->filePath("no/such/folder/picture.svg");
        plotter::AnsweredSaveDialog again(missing);
        action("SavePicture")->trigger();
        QCOMPARE(messages->messages.size(), std::size_t(2));
        QVERIFY(!QFile::exists(missing));
    }

    void cancelled_save_does_nothing() {
        plotter::AnsweredSaveDialog dialog(QString{});
        action("SavePicture")->trigger();
        QCOMPARE(dialog.asked, 1);
        QVERIFY(messages->messages.empty());
        QVERIFY(QDir(folder->path()).isEmpty());
    }

    void svg_of_an_empty_picture_is_its_background() {
        control<QLineEdit>(window, "editcalc0")->setText("1/x");
        window->Command1_Click();  // stops with a message and clears
        QCOMPARE(messages->messages.size(), std::size_t(1));
        const QImage back = renderedSvg(plotter::pictureSvg(*surface), surface->picture().size());
        QVERIFY(onlyWhite(back));
    }
};

QTEST_MAIN(PictureExport)
#include "test_picture_export.moc"
