// SPDX-License-Identifier: MIT
#include "ui/shared_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <cstddef>
#include <dlfcn.h>
#include <link.h>
#include <vector>

namespace ui {

struct Library::State {
    QString name;
    int abiVersion = 0;
    void *handle = nullptr;
    QString error;
};

Library::Library(QString name, int abiVersion) : d(new State) {
    d->name = std::move(name);
    d->abiVersion = abiVersion;
}

// The handle is deliberately never closed: entries handed out stay callable
// until the process ends.
Library::~Library() { delete d; }

QString Library::name() const { return d->name; }

// The SONAME: the unversioned link belongs to a development package, and a
// library of another major version is another interface.
QString Library::fileName() const {
    return "lib" + d->name + ".so." + QString::number(d->abiVersion);
}

QString Library::errorText() const { return d->error; }

QString Library::plainEntryName(const QString &decoratedName) {
    static const QRegularExpression stdcall("^_([A-Za-z_][A-Za-z0-9_]*)@[0-9]+$");
    const QRegularExpressionMatch match = stdcall.match(decoratedName);
    return match.hasMatch() ? match.captured(1) : decoratedName;
}

namespace {

QString loaderError() {
    const char *text = dlerror();
    return text ? QString::fromLocal8Bit(text) : QString();
}

// The folders the loader searches for a library that the program itself
// opens, as the loader reports them: LD_LIBRARY_PATH, the program's run path
// and the system's folders (not the entries of ld.so.cache that lie
// elsewhere). When the loader cannot say, the search is taken to be unsafe.
QStringList loaderSearchFolders() {
    const QStringList unknown{QStringLiteral(".")};
    void *program = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size;
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0)
        return unknown;
    std::vector<std::max_align_t> buffer(size.dls_size / sizeof(std::max_align_t) + 1);
    auto *info = reinterpret_cast<Dl_serinfo *>(buffer.data());
    if (dlinfo(program, RTLD_DI_SERINFOSIZE, info) != 0 ||
        dlinfo(program, RTLD_DI_SERINFO, info) != 0)
        return unknown;
    QStringList folders;
    for (unsigned i = 0; i < info->dls_cnt; ++i)
        folders << QFile::decodeName(info->dls_serpath[i].dls_name);
    return folders;
}

// The loader reads an empty or relative entry of LD_LIBRARY_PATH (a stray
// colon is enough) or of a run path as the current directory.
bool namesTheCurrentDirectory(const QStringList &folders) {
    for (const QString &folder : folders)
        if (!folder.startsWith(u'/'))
            return true;
    return false;
}

// The loader's search without the entries that name the current directory.
void *openBySafeSearch(const QString &file, const QStringList &searched, QString *error) {
    QStringList folders;
    for (const QString &folder : searched)
        if (folder.startsWith(u'/'))
            folders << folder;
    for (const QString &folder : folders) {
        const QString candidate = QDir(folder).absoluteFilePath(file);
        if (!QFile::exists(candidate))
            continue;
        if (void *handle = dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL))
            return handle;
        *error = loaderError();
    }
    if (error->isEmpty())
        *error = file + ": not found in " + folders.join(u':');
    return nullptr;
}

}  // namespace

void *Library::entry(const QString &decoratedName) {
    if (!d->handle) {
        const QString file = fileName();
        // A name with a slash in it would never be searched for; only a plain
        // file name could pick up something planted in the current directory.
        if (d->name.isEmpty() || d->name.contains('/')) {
            d->error = "invalid library name: " + d->name;
            return nullptr;
        }
        QString attempts;
        if (QCoreApplication::instance()) {
            const QString own = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(file);
            d->handle = dlopen(QFile::encodeName(own).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!d->handle)
                attempts = loaderError();
        }
        if (!d->handle) {
            QString searched;
            const QStringList folders = loaderSearchFolders();
            if (namesTheCurrentDirectory(folders)) {
                d->handle = openBySafeSearch(file, folders, &searched);
            } else {
                d->handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
                if (!d->handle)
                    searched = loaderError();
            }
            if (!d->handle) {
                d->error = attempts.isEmpty() ? searched : attempts + "; " + searched;
                return nullptr;
            }
        }
    }
    const QString plain = plainEntryName(decoratedName);
    dlerror();
    void *address = dlsym(d->handle, plain.toLatin1().constData());
    if (!address) {
        const QString why = loaderError();
        d->error = why.isEmpty() ? "no entry " + plain + " in " + fileName() : why;
        return nullptr;
    }
    d->error.clear();
    return address;
}

}  // namespace ui
