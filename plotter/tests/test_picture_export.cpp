// SPDX-License-Identifier: MIT
// The surface's menu and the picture taken out of the program: the clipboard,
// a PNG file and an SVG file replayed from the recorded operations.
#include "plotter_fixture.h"

#include "data_rows.h"

#include "plotter/picture_export.h"
#include "ui/tests/rendered_svg.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace fixture;

namespace {

QImage rgb32(const QImage &image) { return image.convertToFormat(QImage::Format_RGB32); }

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

// A disk that fills up: a write takes at most `room` more bytes, then fails
// with ENOSPC (or, when told, returns 0); fsync fails when told.
struct FillingDisk {
    static inline qsizetype room = 0;
    static inline bool silent = false;
    static inline bool syncFails = false;
    static inline int writes = 0, syncs = 0;

    static ssize_t write(int fd, const char *data, size_t size) {
        ++writes;
        if (room <= 0) {
            if (silent)
                return 0;
            errno = ENOSPC;
            return -1;
        }
        const size_t taken = std::min(size, size_t(room));
        const ssize_t written = ::write(fd, data, taken);
        if (written > 0)
            room -= written;
        return written;
    }
    static int sync(int fd) {
        ++syncs;
        if (syncFails) {
            errno = ENOSPC;
            return -1;
        }
        return ::fsync(fd);
    }
};

QString noSpace() { return QString::fromLocal8Bit(std::strerror(ENOSPC)); }

QStringList namesIn(const QString &path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

}  // namespace

class PictureExport : public PlotterFixture {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> folder;

    QAction *action(const char *name) const {
        return control<QMenu>(window, "Picture1Menu")->findChild<QAction *>(name);
    }

    void windowOpened() override {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }
    void windowClosing() override { folder.reset(); }

public:
    PictureExport() : PlotterFixture({.recording = false}) {}

private slots:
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
        row("png", "picture.png");
        row("capital PNG", "picture.PNG");
        row("no suffix", "picture");
        row("svg inside the name", "picture.svg.png");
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
        row("thin", "picture.svg", "1");
        row("wide, capital SVG", "picture.SVG", "4");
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
        // Vectors: each curve stroked as paths in its colour, each label text.
        QVERIFY(svg.startsWith("<?xml"));
        QVERIFY(svg.count("<path") >= 3);
        for (const QColor &color : {blue, red, orange})
            QVERIFY(svg.contains("stroke=\"" + color.name().toLatin1() + "\""));
        QVERIFY(svg.contains("<text"));
        QVERIFY(!svg.contains("<image"));

        const QImage picture = rgb32(surface->picture());
        const QImage back = rendered_svg::render(svg, picture.size());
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

    void full_disk_keeps_the_old_file_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("room");  // bytes the disk still takes
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("syncFails");
        row("png, full at once", "old.png", 0, false, false);
        row("png, full after 100 bytes", "old.png", 100, false, false);
        row("png, the disk takes nothing", "old.png", 0, true, false);
        row("png, fsync finds it full", "old.png", (1 << 30), false, true);
        row("svg, full after 4 KiB", "old.svg", 4096, false, false);
        row("svg, fsync finds it full", "old.svg", (1 << 30), false, true);
    }

    // A picture of a few KiB, far below any buffer, onto a disk that fills:
    // the old file keeps every byte, nothing else is left in the folder, and
    // the message names the file and the reason.
    void full_disk_keeps_the_old_file() {
        QFETCH(QString, name);
        QFETCH(int, room);
        QFETCH(bool, silent);
        QFETCH(bool, syncFails);
        const QString path = folder->filePath(name);
        const QByteArray old = "the old picture\n" + QByteArray(3000, 'o');
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        FillingDisk::room = room;
        FillingDisk::silent = silent;
        FillingDisk::syncFails = syncFails;
        FillingDisk::writes = FillingDisk::syncs = 0;
        plotter::AnsweredSaveDialog dialog(path);
        {
            plotter::SubstituteDiskCalls disk(FillingDisk::write, FillingDisk::sync);
            action("SavePicture")->trigger();
        }
        QVERIFY(FillingDisk::writes > 0);
        QCOMPARE(FillingDisk::syncs, syncFails ? 1 : 0);
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages[0].title, QStringLiteral("画像を保存"));
        QCOMPARE(messages->messages[0].text,
                 QStringLiteral("画像を保存できませんでした: ") + path + "\n" + noSpace());
        QCOMPARE(contents(path), old);
        QCOMPARE(namesIn(folder->path()), QStringList{name});
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

        // With room on the disk the same save replaces it.
        action("SavePicture")->trigger();
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QVERIFY(contents(path) != old);
        QVERIFY(contents(path).startsWith(name.endsWith(".svg") ? "<?xml" : "\x89PNG"));
        QCOMPARE(namesIn(folder->path()), QStringList{name});
    }

    // The same on a real file system that is full, where one can be mounted.
    void full_file_system_keeps_the_old_file() {
        const QString mountPoint = folder->filePath("small");
        QVERIFY(QDir(folder->path()).mkdir("small"));
        if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0,
                    "size=64k,mode=0700") != 0)
            QSKIP(qPrintable("no tmpfs can be mounted here: " +
                             QString::fromLocal8Bit(std::strerror(errno))));
        struct Unmount {
            QByteArray at;
            ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
        } unmount{QFile::encodeName(mountPoint)};

        const QString path = mountPoint + "/plot.png";
        const QByteArray old = "the old picture\n" + QByteArray(3000, 'o');
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        // Everything else the file system holds goes to a filler.
        {
            const QByteArray filler = QFile::encodeName(mountPoint + "/filler");
            const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            QVERIFY(fd >= 0);
            const QByteArray block(4096, 'f');
            while (::write(fd, block.constData(), block.size()) > 0) {}
            const char byte = 'f';
            while (::write(fd, &byte, 1) > 0) {}
            QCOMPARE(errno, ENOSPC);
            ::close(fd);
        }
        plotter::AnsweredSaveDialog dialog(path);
        action("SavePicture")->trigger();
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages[0].text,
                 QStringLiteral("画像を保存できませんでした: ") + path + "\n" + noSpace());
        QCOMPARE(contents(path), old);
        QCOMPARE(namesIn(mountPoint), (QStringList{"filler", "plot.png"}));

        QVERIFY(QFile::remove(mountPoint + "/filler"));
        action("SavePicture")->trigger();
        QCOMPARE(messages->messages.size(), std::size_t(1));
        const QImage saved(path, "PNG");
        QCOMPARE(rgb32(saved), rgb32(surface->picture()));
        QCOMPARE(namesIn(mountPoint), QStringList{"plot.png"});
    }

    // A save over a file keeps that file's mode, and one through a symbolic
    // link keeps the link and replaces what it points at.
    void save_keeps_the_mode_and_the_link() {
        const QString target = folder->filePath("shared.png");
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0640), 0);
        const QString link = folder->filePath("link.png");
        QVERIFY(QFile::link(target, link));
        plotter::AnsweredSaveDialog dialog(link);
        action("SavePicture")->trigger();
        QVERIFY(messages->messages.empty());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(rgb32(QImage(target, "PNG")), rgb32(surface->picture()));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        QCOMPARE(namesIn(folder->path()), (QStringList{"link.png", "shared.png"}));

        // A new file gets the mode the umask leaves.
        const mode_t mask = ::umask(022);
        const QString fresh = folder->filePath("fresh.png");
        plotter::AnsweredSaveDialog again(fresh);
        action("SavePicture")->trigger();
        ::umask(mask);
        QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0644));
    }

    // A name as long as a folder takes is saved, new or over an old file, and
    // leaves nothing beside it.
    void save_under_the_longest_name() {
        const QString target = folder->filePath(QString(NAME_MAX - 4, u'p') + ".png");
        for (int round = 0; round < 2; ++round) {
            plotter::AnsweredSaveDialog dialog(target);
            action("SavePicture")->trigger();
            QVERIFY(messages->messages.empty());
            QCOMPARE(rgb32(QImage(target, "PNG")), rgb32(surface->picture()));
            QCOMPARE(namesIn(folder->path()), QStringList{QFileInfo(target).fileName()});
        }
    }

    void read_only_file_stays() {
        if (::geteuid() == 0)
            QSKIP("root may write any file");
        const QString path = folder->filePath("kept.png");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
        plotter::AnsweredSaveDialog dialog(path);
        action("SavePicture")->trigger();
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages[0].text, QStringLiteral("画像を保存できませんでした: ") + path +
                                                 "\n" +
                                                 QString::fromLocal8Bit(std::strerror(EACCES)));
        QCOMPARE(contents(path), QByteArray("old"));
        QCOMPARE(namesIn(folder->path()), QStringList{"kept.png"});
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
        const QImage back =
            rendered_svg::render(plotter::pictureSvg(*surface), surface->picture().size());
        QVERIFY(onlyWhite(back));
    }
};

QTEST_MAIN(PictureExport)
#include "test_picture_export.moc"
