// SPDX-License-Identifier: MIT
// Roots, breaks and the sample grid without the engine: curves given as C++
// functions on a grid of known samples, so that every case states exactly
// where its roots, poles and jumps lie.
#include "plotter/axis_roots.h"
#include "plotter/sample_grid.h"

#include "data_rows.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <numbers>

using plotter::AxisMeetings;
using plotter::SampleGrid;

namespace {

using Curve = std::function<double(double)>;

struct Case {
    Curve f;
    std::function<bool(double)> refused = [](double) { return false; };
};

// A case's curve on a grid of 500 samples 0.02 apart, x from -5 (as the
// window's initial plot samples it).
struct Run {
    SampleGrid grid = SampleGrid::forPoints(250, 499, 50, 1);
    std::vector<double> values;
    AxisMeetings meetings;
    int calls = 0;

    explicit Run(const Case &c) {
        for (int64_t n = 0; n < grid.count; ++n)
            values.push_back(c.f(grid.xAt(n)));
        meetings = findAxisMeetings(values, grid, evaluate(c));
    }
    plotter::Evaluate evaluate(const Case &c) {
        return [this, c](double x) -> std::optional<double> {
            ++calls;
            if (c.refused(x))
                return std::nullopt;
            return c.f(x);
        };
    }
};

}  // namespace

Q_DECLARE_METATYPE(Case)

class AxisRoots : public QObject {
    Q_OBJECT
private slots:
    void meetings_data() {
        QTest::addColumn<Case>("curve");
        QTest::addColumn<QList<double>>("roots");  // the x of each root's label
        QTest::addColumn<QList<int>>("samples");   // the sample each is labelled at
        QTest::addColumn<QList<int>>("breaks");    // n: no segment from n to n + 1
        using D = QList<double>;
        using I = QList<int>;
        const double pi = std::numbers::pi;
        row("root nearer the later sample", Case{[](double x) { return x - 0.013; }}, D{0.013},
            I{251}, I{});
        row("root halfway goes to the first", Case{[](double x) { return x - 0.01; }}, D{0.01},
            I{250}, I{});
        row("sin: pi between samples, the sample 3.14 zero at 2 decimals",
            Case{[](double x) { return std::sin(x); }}, D{-pi, 0, pi}, I{93, 250, 407}, I{});
        row("steep root", Case{[](double x) { return 1e6 * (x - 1.2345); }}, D{1.2345}, I{312},
            I{});
        row("pole", Case{[](double x) { return 1 / (x - 0.51); }}, D{}, I{}, I{275});
        row("tan: poles and roots", Case{[](double x) { return std::tan(x); }}, D{-pi, 0, pi},
            I{93, 250, 407}, I{14, 171, 328, 485});
        row("jump across the axis", Case{[](double x) { return x < 1.005 ? -1.0 : 1.0; }}, D{}, I{},
            I{300});
        // Exactly 0 at the step, as sgn(x - 1.005) is at the double 1.005.
        row("jump through an exact zero", Case{[](double x) {
                return x < 1.005 ? -1.0 : x == 1.005 ? 0.0 : 1.0;
            }},
            D{}, I{}, I{300});
        row("jump with a slope: 0.1 off the axis is no root",
            Case{[](double x) { return x + (x < 0.33 ? -0.1 : 0.1) - 0.33; }}, D{}, I{}, I{266});
        row("engine refuses the middle",
            Case{[](double x) { return x - 0.511; }, [](double x) { return x > 0.5 && x < 0.52; }},
            D{}, I{}, I{275});
        row("touching zero", Case{[](double x) { return (x - 2) * (x - 2); }}, D{2}, I{350}, I{});
        // The search finds the touching point between the samples; it is
        // labelled at the sample nearest it.
        row("touching between samples", Case{[](double x) { return (x - 1.013) * (x - 1.013); }},
            D{1.013}, I{301}, I{});
        row("sin squared touches at pi", Case{[](double x) { return std::sin(x) * std::sin(x); }},
            D{-pi, 0, pi}, I{93, 250, 407}, I{});
        // Near the axis is not on it.
        row("a minimum 0.001 above the axis",
            Case{[](double x) { return (x - 2) * (x - 2) + 0.001; }}, D{}, I{}, I{});
        row("a minimum 1e-9 above the axis",
            Case{[](double x) { return (x - 2) * (x - 2) + 1e-9; }}, D{}, I{}, I{});
        row("falling toward the edge: no minimum inside",
            Case{[](double x) { return std::exp(x); }}, D{}, I{}, I{});
        row("a minimum at the last sample", Case{[](double x) { return (x - 4.98) * (x - 4.98); }},
            D{}, I{}, I{});
        // Values that round to 0.00 are no root by themselves; the crossing is.
        row("a slope near the axis: its crossing only", Case{[](double x) { return 0.001 * x; }},
            D{0}, I{250}, I{});
        row("a crossing through an exact zero", Case{[](double x) { return x * x * x; }}, D{0},
            I{250}, I{});
        row("jump through a zero sample", Case{[](double x) {
                return x < 0 ? -1.0 : x == 0 ? 0.0 : 1.0;
            }},
            D{}, I{}, I{249, 250});
        // Lying on the axis: no root anywhere along it, nor where it starts.
        row("all zero", Case{[](double) { return 0.0; }}, D{}, I{}, I{});
        row("zero on (-1, 1), as int(x)", Case{[](double x) { return std::trunc(x); }}, D{}, I{},
            I{});
        row("no meeting", Case{[](double x) { return x * x + 1; }}, D{}, I{}, I{});
        // A sample without a point (not finite) neither joins nor crosses.
        row("hole at a sample",
            Case{[](double x) { return std::abs(x - 1) < 1e-9 ? NAN : x - 1.001; }}, D{}, I{}, I{});
    }

    void meetings() {
        QFETCH(Case, curve);
        QFETCH(QList<double>, roots);
        QFETCH(QList<int>, samples);
        QFETCH(QList<int>, breaks);
        Run run(curve);
        QList<int> foundSamples, foundBreaks;
        for (const auto &root : run.meetings.roots)
            foundSamples << int(root.sample);
        for (int64_t n : run.meetings.breaks)
            foundBreaks << int(n);
        QCOMPARE(foundSamples, samples);
        QCOMPARE(foundBreaks, breaks);
        for (int i = 0; i < roots.size(); ++i) {
            const double x = plotter::labelX(run.meetings.roots[static_cast<std::size_t>(i)],
                                             run.evaluate(curve));
            QVERIFY2(std::abs(x - roots[i]) < 1e-9, qPrintable(QString::number(x, 'g', 17)));
        }
    }

    // A root is told from a break within the halving limit, and the cheap
    // answer comes early: a simple root needs about a dozen halvings.
    void halvings_stay_bounded() {
        Run roots(Case{[](double x) { return std::sin(3 * x); }});
        QVERIFY(roots.meetings.roots.size() >= 9);
        QVERIFY2(roots.calls <= 16 * int(roots.meetings.roots.size()),
                 qPrintable(QString::number(roots.calls)));
        Run jump(Case{[](double x) { return x < 0.3 ? -1.0 : 1.0; }});
        QCOMPARE(jump.meetings.breaks.size(), std::size_t(1));
        QVERIFY(jump.calls <= plotter::maxHalvings);
    }

    void grid_samples_every_point_or_two_per_column_data() {
        QTest::addColumn<double>("xScale");
        QTest::addColumn<double>("originIndex");
        QTest::addColumn<double>("last");
        QTest::addColumn<double>("stride");
        QTest::addColumn<double>("first");
        QTest::addColumn<qint64>("count");
        row("unstretched", 1.0, 250.0, 499.0, 1.0, 0.0, qint64(500));
        row("stretched wider", 2.5, 100.0, 200.0, 1.0, 0.0, qint64(201));
        row("half: every point", 0.5, 500.0, 998.0, 1.0, 0.0, qint64(999));
        // 1.01 %: 99 points per column, every 49th, one of them the origin's.
        row("1.01 %", 0.0101, 79208.0, 158317.0, 49.0, 24.0, qint64(3231));
        row("origin left of the surface", 0.02, -1000.0, 24950.0, 25.0, 0.0, qint64(999));
        row("no columns", 1.0, 0.0, -1.0, 1.0, 0.0, qint64(0));
    }

    void grid_samples_every_point_or_two_per_column() {
        QFETCH(double, xScale);
        QFETCH(double, originIndex);
        QFETCH(double, last);
        QFETCH(double, stride);
        QFETCH(double, first);
        QFETCH(qint64, count);
        const SampleGrid grid = SampleGrid::forPoints(originIndex, last, 50, xScale);
        QCOMPARE(grid.stride, stride);
        QCOMPARE(grid.first, first);
        QCOMPARE(grid.count, count);
        if (count == 0)
            return;
        QVERIFY(grid.point(count - 1) <= last && grid.point(count - 1) + stride > last);
        if (originIndex >= 0 && originIndex <= last)
            QCOMPARE(grid.xAt(*grid.originSample()), 0.0);
    }

    void nearest_sample_is_inside_the_range() {
        const SampleGrid grid = SampleGrid::forPoints(250, 499, 50, 1);  // x from -5 to 4.98
        QCOMPARE(grid.nearestSample(-5.0), std::optional<int64_t>(0));
        QCOMPARE(grid.nearestSample(4.98), std::optional<int64_t>(499));
        QCOMPARE(grid.nearestSample(std::numbers::pi), std::optional<int64_t>(407));
        QCOMPARE(grid.nearestSample(4.99), std::nullopt);
        QCOMPARE(grid.nearestSample(-5.001), std::nullopt);
        QCOMPARE(grid.nearestSample(NAN), std::nullopt);
        QCOMPARE(SampleGrid::forPoints(0, -1, 50, 1).nearestSample(0), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(AxisRoots)
#include "test_axis_roots.moc"
