// SPDX-License-Identifier: MIT
#include "plotter/picture_export.h"

#include "plotter/preferences.h"
#include "ui/surface.h"
#include "ui/svg_picture.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cerrno>
#include <climits>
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

QString notWritten() {
    return QCoreApplication::translate("plotter::PictureExport", "書き込めませんでした");
}

bool endsWithSvg(const QString &fileName) {
    return fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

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

void copyPicture(const ui::Surface &surface) {
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(surface.picture());
}

QByteArray pictureSvg(const ui::Surface &surface) {
    return ui::svgPicture(surface, QStringLiteral("Ostrevin"));
}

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
