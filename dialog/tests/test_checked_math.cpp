// SPDX-License-Identifier: MIT
// The arithmetic behind every point: what must fail as the original run-time
// failed, what must not, and the real root behind the x-intercept label.
#include "dialog/checked_math.h"
#include "dialog/x_intercept.h"
#include "ui/failure.h"

#include "data_rows.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <vector>

Q_DECLARE_METATYPE(std::vector<double>)

using namespace dialog;

class CheckedMathTest : public QObject {
    Q_OBJECT
private slots:
    void operations_data() {
        QTest::addColumn<std::function<double()>>("operation");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<double>("value");
        const auto row = [](const char *name, std::function<double()> f, bool fails,
                            double value = 0) { QTest::newRow(name) << f << fails << value; };
        row(
            "1 / 0", [] { return math::divided(1, 0); }, true);
        row(
            "0 / 0", [] { return math::divided(0, 0); }, true);
        row(
            "1 / -0", [] { return math::divided(1, -0.0); }, true);
        row(
            "1e308 / 1e-308", [] { return math::divided(1e308, 1e-308); }, true);
        row(
            "6 / 3", [] { return math::divided(6, 3); }, false, 2);
        row(
            "1e308 * 10", [] { return math::times(1e308, 10); }, true);
        row(
            "-1e308 - 1e308", [] { return math::minus(-1e308, 1e308); }, true);
        row(
            "log 0", [] { return math::logarithm(0); }, true);
        row(
            "log -1", [] { return math::logarithm(-1); }, true);
        row(
            "log e", [] { return math::logarithm(std::exp(1.0)); }, false, 1);
        row(
            "sqrt -1", [] { return math::squareRoot(-1); }, true);
        row(
            "sqrt -0", [] { return math::squareRoot(-0.0); }, false, 0);
        row(
            "sqrt 4", [] { return math::squareRoot(4); }, false, 2);
        row(
            "exp 709", [] { return math::exponential(709); }, false, std::exp(709.0));
        row(
            "exp 710", [] { return math::exponential(710); }, true);
        row(
            "(-8)^(1/3)", [] { return math::power(-8, 1.0 / 3); }, true);
        row(
            "(-2)^3", [] { return math::power(-2, 3); }, false, -8);
        row(
            "(-2)^-2", [] { return math::power(-2, -2); }, false, 0.25);
        row(
            "0^-1", [] { return math::power(0, -1); }, true);
        row(
            "0^0", [] { return math::power(0, 0); }, false, 1);
        row(
            "10^400", [] { return math::power(10, 400); }, true);
        row(
            "atan 1e308", [] { return math::arcTangent(1e308); }, false, std::atan(1e308));
    }

    void operations() {
        QFETCH(std::function<double()>, operation);
        QFETCH(bool, fails);
        QFETCH(double, value);
        try {
            const double result = operation();
            QVERIFY2(!fails, qPrintable(QString::number(result)));
            QCOMPARE(result, value);
            QVERIFY(!std::signbit(result) || value < 0);
        } catch (const ui::Failure &) {
            QVERIFY(fails);
        }
    }

    void degreeFunctionRoots_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("b");
        QTest::addColumn<std::vector<double>>("roots");
        using R = std::vector<double>;
        row("x + 1", 1.0, 1.0, 1.0, R{-1});
        row("x - 0", 1.0, 2.0, 0.0, R{0});
        row("-x^2 + 0", -1.0, 2.0, 0.0, R{0});
        row("x^2 - 4, both roots", 1.0, 2.0, -4.0, R{2, -2});
        row("x^2 - 1, both roots", 1.0, 2.0, -1.0, R{1, -1});
        row("0.5x^2 - 2, both roots", 0.5, 2.0, -2.0, R{2, -2});
        row("x^2 + 4", 1.0, 2.0, 4.0, R{});
        row("x^3 + 8", 1.0, 3.0, 8.0, R{-2});
        row("x^3 - 8, one root", 1.0, 3.0, -8.0, R{2});
        row("x^4 + 16", 1.0, 4.0, 16.0, R{});
        row("x^4 - 16, both roots", 1.0, 4.0, -16.0, R{2, -2});
        row("2x^2 - 32", 2.0, 2.0, -32.0, R{4, -4});
        row("x^0.5 - 3, right only", 1.0, 0.5, -3.0, R{9});
        row("x^0.5 + 3", 1.0, 0.5, 3.0, R{});
        row("x^-1 + 2", 1.0, -1.0, 2.0, R{-0.5});
        row("x^-2 - 4, both roots", 1.0, -2.0, -4.0, R{0.5, -0.5});
        row("x^-1 + 0", 1.0, -1.0, 0.0, R{});
        row("a = 0", 0.0, 1.0, 1.0, R{});
        row("n = 0", 1.0, 0.0, -1.0, R{});
        row("x + 2.5, a real b", 1.0, 1.0, 2.5, R{-2.5});
        row("x + 32767", 1.0, 1.0, 32767.0, R{-32767});
        row("1e-320 x - 1", 1e-320, 1.0, -1.0, R{});
        row("x^1e-300 - 2", 1.0, 1e-300, -2.0, R{});
    }

    void degreeFunctionRoots() {
        QFETCH(double, a);
        QFETCH(double, n);
        QFETCH(double, b);
        QFETCH(std::vector<double>, roots);
        const std::vector<double> found = dialog::degreeFunctionRoots(a, n, b);
        QCOMPARE(found.size(), roots.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            QVERIFY2(std::abs(found[i] - roots[i]) <= 1e-12 * std::max(1.0, std::abs(roots[i])),
                     qPrintable(QString::number(found[i], 'g', 17)));
            QVERIFY(!std::signbit(found[i]) || roots[i] < 0);
            // It really is a root.
            QVERIFY(std::abs(a * std::pow(found[i], n) + b) <= 1e-9 * std::max(1.0, std::abs(b)));
        }
    }

    void degreeFunctionYIntercept_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<double>("value");
        row("x + 1", 1.0, 1.0, 1.0, true, 1.0);
        row("3x^0.5 - 2", 3.0, 0.5, -2.0, true, -2.0);
        // u^0 is 1 everywhere: the curve is the line y = a + b.
        row("2x^0 + 1", 2.0, 0.0, 1.0, true, 3.0);
        // 1/x has no value at 0.
        row("x^-1 + 2", 1.0, -1.0, 2.0, false, 0.0);
        row("1e308 x^0 + 1e308", 1e308, 0.0, 1e308, false, 0.0);
    }

    void degreeFunctionYIntercept() {
        QFETCH(double, a);
        QFETCH(double, n);
        QFETCH(double, b);
        QFETCH(bool, exists);
        QFETCH(double, value);
        const std::optional<double> found = dialog::degreeFunctionYIntercept(a, n, b);
        QCOMPARE(found.has_value(), exists);
        if (found)
            QCOMPARE(*found, value);
    }
};

QTEST_MAIN(CheckedMathTest)
#include "test_checked_math.moc"
