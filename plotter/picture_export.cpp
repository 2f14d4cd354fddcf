// SPDX-License-Identifier: MIT
#include "plotter/picture_export.h"

#include "plotter/preferences.h"
#include "ui/clipping.h"
#include "ui/surface.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plotter {

namespace {

AnsweredSaveDialog *answering = nullptr;
SubstituteDiskCalls *substitute = nullptr;

// What a stroke may overhang the picture by and still show.
constexpr double strokeMargin = 80;
// Text whose corner lies farther out than this cannot reach the picture.
constexpr double textReach = 10000;

QPen strokePen(const ui::DrawOp &op) {
    QPen pen(op.color, op.penWidth);
    if (op.penWidth == 1) {
        // A thin stroke covers the pixels of both ends; the dotted one is one
        // pixel on and one off from its first pixel, as on the surface.
        pen.setCapStyle(op.style == ui::PenStyle::Dot ? Qt::FlatCap : Qt::SquareCap);
        if (op.style == ui::PenStyle::Dot)
            pen.setDashPattern({1.0, 1.0});
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

bool samePen(const ui::DrawOp &a, const ui::DrawOp &b) {
    return a.color == b.color && a.penWidth == b.penWidth && a.style == b.style;
}

// Segments that continue one another in one pen become one polyline, so a
// curve is one path of the document rather than a path per sample.
class Strokes {
public:
    Strokes(QPainter &painter, const QRectF &bounds) : painter_(painter), bounds_(bounds) {}
    ~Strokes() { flush(); }

    void add(const ui::DrawOp &op) {
        const auto visible =
            ui::clipSegment(op.fromPx.x(), op.fromPx.y(), op.toPx.x(), op.toPx.y(), bounds_);
        if (!visible)
            return;
        QLineF line = *visible;
        const bool dotted = op.style == ui::PenStyle::Dot && op.penWidth == 1;
        if (dotted && line.length() > 0) {
            // The dots fall on whole pixels, as on the surface.
            const QPointF half = (line.p2() - line.p1()) / line.length() * 0.5;
            line.setP1(line.p1() - half);
        }
        const bool continues = !dotted && !points_.isEmpty() && samePen(op, pen_) &&
                               QLineF(points_.last(), line.p1()).length() <= 0.5;
        if (!continues) {
            flush();
            pen_ = op;
            points_ << line.p1();
        }
        points_ << line.p2();
    }

    void flush() {
        if (points_.size() < 2) {
            points_.clear();
            return;
        }
        painter_.setPen(strokePen(pen_));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPolyline(points_);
        points_.clear();
    }

private:
    QPainter &painter_;
    QRectF bounds_;
    ui::DrawOp pen_{};
    QPolygonF points_;
};

void replayDot(QPainter &painter, const ui::DrawOp &op, const QRectF &bounds) {
    const QPointF at = op.fromPx;
    if (!bounds.contains(at))
        return;  // also NaN
    painter.setPen(Qt::NoPen);
    painter.setBrush(op.color);
    if (op.penWidth == 1)
        painter.drawRect(QRectF(std::floor(at.x()) - 0.5, std::floor(at.y()) - 0.5, 1, 1));
    else
        painter.drawEllipse(at, op.penWidth / 2.0, op.penWidth / 2.0);
}

void replayFill(QPainter &painter, const ui::DrawOp &op, const QRectF &bounds) {
    // The surface fills whole pixels from corner to corner.
    const QRectF box = QRectF(op.fromPx, op.toPx).normalized().intersected(bounds);
    if (box.isValid())
        painter.fillRect(box.translated(-0.5, -0.5), op.color);
}

void replayText(QPainter &painter, const ui::DrawOp &op, const QColor &background) {
    const QPointF at = op.fromPx;
    if (!(std::abs(at.x()) < textReach && std::abs(at.y()) < textReach) || op.text.isEmpty())
        return;
    const QFont font = op.font.value_or(QFont());
    painter.setFont(font);
    painter.setPen(op.color);
    const QFontMetricsF metrics(font, painter.device());
    // Strokes are drawn about pixel centres, text from the pixel's corner.
    const QPointF baseline = at + QPointF(-0.5, metrics.ascent() - 0.5);
    if (op.halo > 0) {
        QPainterPath outline;
        outline.addText(baseline, font, op.text);
        painter.strokePath(outline,
                           QPen(background, op.halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.drawText(baseline, op.text);
}

void replay(QPainter &painter, const ui::Surface &surface, QSizeF size) {
    const QRectF whole(QPointF(0, 0), size);
    const QRectF bounds = whole.adjusted(-strokeMargin, -strokeMargin, strokeMargin, strokeMargin);
    // A pixel's coordinates name its corner; a stroke through them runs along its centre.
    painter.translate(0.5, 0.5);
    painter.fillRect(whole.translated(-0.5, -0.5), surface.backColor());
    Strokes strokes(painter, bounds);
    for (const ui::DrawOp &op : surface.pictureOps()) {
        if (op.kind == ui::DrawOp::Line) {
            strokes.add(op);
            continue;
        }
        strokes.flush();
        switch (op.kind) {
        case ui::DrawOp::Cls:
        case ui::DrawOp::Refresh:
            painter.fillRect(whole.translated(-0.5, -0.5), op.color);
            break;
        case ui::DrawOp::PSet:
            replayDot(painter, op, bounds);
            break;
        case ui::DrawOp::Fill:
            replayFill(painter, op, bounds);
            break;
        case ui::DrawOp::Print:
            replayText(painter, op, surface.backColor());
            break;
        case ui::DrawOp::Line:
            break;
        }
    }
}

QString notWritten() {
    return QCoreApplication::translate("plotter::PictureExport", "書き込めませんでした");
}

bool endsWithSvg(const QString &fileName) {
    return fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

}  // namespace

void copyPicture(const ui::Surface &surface) {
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(surface.picture());
}

QByteArray pictureSvg(const ui::Surface &surface) {
    const QImage &picture = surface.picture();
    const QSizeF size = picture.deviceIndependentSize();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    // Text keeps the size it has on the screen the picture was drawn for.
    const int dpi = qRound(picture.dotsPerMeterX() * 0.0254);
    generator.setResolution(dpi > 0 ? dpi : 96);
    generator.setTitle(QStringLiteral("Ostrevin"));
    QPainter painter(&generator);
    replay(painter, surface, size);
    painter.end();
    return buffer.data();
}

namespace {

ssize_t diskWrite(int fd, const char *data, size_t size) {
    return substitute ? substitute->write(fd, data, size) : ::write(fd, data, size);
}

int diskSync(int fd) { return substitute ? substitute->sync(fd) : ::fsync(fd); }

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The file a save replaces: a symbolic link stays and its target gets the
// picture, as an editor saving through a link would do.
QString replacedFile(const QString &fileName) {
    const QFileInfo info(fileName);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

// The process's umask. umask(2) reads it only by setting it, and for that
// instant a file another thread creates would get no mask at all; Linux
// shows it in the process's status, which is read first.
mode_t currentUmask() {
    if (std::FILE *status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return mode_t(mask & 0777);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The mode a new file gets from the user's umask, or the replaced file's own.
mode_t modeFor(const QByteArray &target) {
    struct stat old {};
    if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
        return old.st_mode & 07777;
    return 0666 & ~currentUmask();
}

// The bytes written to a new file beside the target, flushed to the disk and
// renamed over it: the target is either the old file or the whole new one.
// On any failure the new file is removed and the reason returned.
QString replaceWhole(const QString &fileName, const QByteArray &bytes) {
    const QString targetName = replacedFile(fileName);
    const QByteArray target = QFile::encodeName(targetName);
    const QFileInfo targetInfo(targetName);
    if (targetInfo.isDir())
        return systemReason(EISDIR);
    // A file the user may not write stays, although the folder would let the
    // rename replace it.
    if (targetInfo.exists() && ::access(target.constData(), W_OK) != 0)
        return systemReason(errno);
    // Hidden, in the same folder so that the rename is one step on one file
    // system. Its name is the target's, cut short where the marks around it
    // would take it past the longest name a folder holds: a target of that
    // length is still saved.
    constexpr int marks = 1 + 7;  // the "." before, the ".XXXXXX" after
    QByteArray name = QFile::encodeName(targetInfo.fileName());
    name.truncate(NAME_MAX - marks);
    QByteArray temporary = QFile::encodeName(targetInfo.absolutePath()) + "/." + name + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    int error = 0;
    if (::fchmod(fd, modeFor(target)) != 0)
        error = errno;
    for (qsizetype done = 0; error == 0 && done < bytes.size();) {
        const ssize_t written =
            diskWrite(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written > 0)
            done += written;
        else if (written == 0)
            error = ENOSPC;  // no progress and no reason: the disk took nothing
        else if (errno != EINTR)
            error = errno;
    }
    if (error == 0 && diskSync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return systemReason(error);
    }
    // The folder's new entry to the disk as well; the picture is whole by
    // now whether or not the folder can be flushed.
    const QByteArray folder = QFile::encodeName(targetInfo.absolutePath());
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

}  // namespace

QString savePicture(const ui::Surface &surface, const QString &fileName) {
    // The whole picture in memory first: nothing reaches the folder until its
    // size is known and nothing is left to fail but the disk.
    QByteArray bytes;
    if (endsWithSvg(fileName)) {
        bytes = pictureSvg(surface);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!surface.picture().save(&buffer, "PNG"))
            return notWritten();
    }
    if (bytes.isEmpty())
        return notWritten();
    return replaceWhole(fileName, bytes);
}

void rememberSaveChoice(const QString &fileName) {
    const auto store = preferenceStore();
    if (!store || fileName.isEmpty())
        return;
    store->setValue(QLatin1String(preference::saveFolder), QFileInfo(fileName).absolutePath());
    store->setValue(QLatin1String(preference::saveFormat),
                    endsWithSvg(fileName) ? QStringLiteral("svg") : QStringLiteral("png"));
}

QString askSaveFileName(QWidget *parent) {
    if (answering) {
        ++answering->asked;
        rememberSaveChoice(answering->answer);
        return answering->answer;
    }
    const QString png = QStringLiteral("PNG (*.png)");
    const QString svg = QStringLiteral("SVG (*.svg)");
    QFileDialog dialog(parent, QCoreApplication::translate("plotter::Sample4", "画像を保存"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({png, svg});
    // The folder and format of the last save, when they are remembered.
    const auto store = preferenceStore();
    const bool asSvg =
        store && store->value(QLatin1String(preference::saveFormat)).toString() == u"svg";
    const QString suffix = asSvg ? QStringLiteral("svg") : QStringLiteral("png");
    dialog.setDefaultSuffix(suffix);
    // The program's folder is the current one; pictures belong with the user's.
    QString folder =
        store ? store->value(QLatin1String(preference::saveFolder)).toString() : QString();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    dialog.setDirectory(folder);
    dialog.selectNameFilter(asSvg ? svg : png);
    dialog.selectFile(QStringLiteral("ostrevin.") + suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        dialog.setDefaultSuffix(filter == svg ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    rememberSaveChoice(chosen);
    return chosen;
}

AnsweredSaveDialog::AnsweredSaveDialog(const QString &answer) : answer(answer), outer_(answering) {
    answering = this;
}

AnsweredSaveDialog::~AnsweredSaveDialog() { answering = outer_; }

SubstituteDiskCalls::SubstituteDiskCalls(Write write, Sync sync)
    : write(write), sync(sync), outer_(substitute) {
    substitute = this;
}

SubstituteDiskCalls::~SubstituteDiskCalls() { substitute = outer_; }

}  // namespace plotter
