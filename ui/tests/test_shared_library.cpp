// SPDX-License-Identifier: MIT
// Run-time binding: the program's own folder first, then the loader's search
// path, never the current directory; decorated entry names.
#include "ui/shared_library.h"

#include "data_rows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Probe = int (*)();
}

class TestLibrary : public QObject {
    Q_OBJECT
private slots:
    void plainEntryName_data();
    void plainEntryName();
    void bindsFromTheProgramsFolder();
    void bindsThroughTheLoaderSearch();
    void neverFromTheCurrentDirectory();
    void neverTheUnversionedLink();
    void missingLibraryOrEntrySaysWhy();
    void nameWithAPathIsRefused();
};

void TestLibrary::plainEntryName_data() {
    QTest::addColumn<QString>("decorated");
    QTest::addColumn<QString>("plain");
    row("stdcall", "_bQuorvex@28", "bQuorvex");
    row("stdcall no arguments", "_probe@0", "probe");
    row("plain stays", "Quorvex", "Quorvex");
    row("underscore without decoration stays", "_start", "_start");
    row("at without digits stays", "_name@", "_name@");
    row("fastcall is not stdcall", "@name@8", "@name@8");
    row("digits after at only", "_name@2x", "_name@2x");
}

void TestLibrary::plainEntryName() {
    QFETCH(QString, decorated);
    QFETCH(QString, plain);
    QCOMPARE(ui::Library::plainEntryName(decorated), plain);
}

void TestLibrary::bindsFromTheProgramsFolder() {
    ui::Library library("QvProbe");
    QCOMPARE(library.fileName(), QString("libQvProbe.so.1"));
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + "/libQvProbe.so.1"));
    // Bound from another current directory all the same.
    QTemporaryDir elsewhere;
    const QString saved = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    auto probe = library.entry<Probe>("_probe@0");
    QDir::setCurrent(saved);
    QVERIFY2(probe, qPrintable(library.errorText()));
    QCOMPARE(probe(), 35);
    QVERIFY(library.errorText().isEmpty());
    QCOMPARE(library.entry("probe"), reinterpret_cast<void *>(probe));  // the same binding later
}

void TestLibrary::bindsThroughTheLoaderSearch() {
    // The test runs with LD_LIBRARY_PATH naming the folder of libQvElsewhere.so.
    ui::Library library("QvElsewhere");
    auto probe = library.entry<Probe>("probe");
    QVERIFY2(probe, qPrintable(library.errorText()));
    QCOMPARE(probe(), 7);
}

void TestLibrary::neverFromTheCurrentDirectory() {
    QTemporaryDir planted;
    QVERIFY(QFile::copy(ELSEWHERE_LIBRARY, planted.filePath("libQvPlanted.so.1")));
    const QString saved = QDir::currentPath();
    QDir::setCurrent(planted.path());
    ui::Library library("QvPlanted");
    void *probe = library.entry("probe");
    QDir::setCurrent(saved);
    QCOMPARE(probe, nullptr);
    QVERIFY(library.errorText().contains("libQvPlanted.so.1"));
}

// lib<name>.so is a development package's link; a program that needed it
// would not run where only the runtime package is installed.
void TestLibrary::neverTheUnversionedLink() {
    // A name of this run's own: the test program also runs in parallel with
    // another search path.
    const QString name = "QvLinkOnly" + QString::number(QCoreApplication::applicationPid());
    const QString link = QCoreApplication::applicationDirPath() + "/lib" + name + ".so";
    QVERIFY(QFile::copy(ELSEWHERE_LIBRARY, link));
    ui::Library library(name);
    void *probe = library.entry("probe");
    QFile::remove(link);
    QCOMPARE(probe, nullptr);
    QVERIFY(library.errorText().contains("lib" + name + ".so.1"));
}

void TestLibrary::missingLibraryOrEntrySaysWhy() {
    ui::Library missing("QvNoSuchLibrary");
    QCOMPARE(missing.entry("probe"), nullptr);
    QVERIFY(missing.errorText().contains("libQvNoSuchLibrary.so.1"));

    ui::Library library("QvProbe");
    QCOMPARE(library.entry("_noSuchEntry@4"), nullptr);
    QVERIFY(library.errorText().contains("noSuchEntry"));
    // The library stays bound; a good entry afterwards works and clears the error.
    QVERIFY(library.entry("probe"));
    QVERIFY(library.errorText().isEmpty());
}

void TestLibrary::nameWithAPathIsRefused() {
    ui::Library library("../tests/QvProbe");
    QCOMPARE(library.entry("probe"), nullptr);
    QVERIFY(!library.errorText().isEmpty());
}

QTEST_GUILESS_MAIN(TestLibrary)
#include "test_shared_library.moc"
