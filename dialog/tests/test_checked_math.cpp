// SPDX-License-Identifier: MIT
// The arithmetic behind every point: what must fail as the original run-time
// failed, what must not, and the real root behind the x-intercept label.
#include "dialog/checked_math.h"
#include "dialog/x_intercept.h"
#include "ui/failure.h"

#include <QTest>
#include <cmath>
#include <functional>

using namespace pelnor;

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

    void degreeFunctionRoot_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("n");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<double>("root");
        QTest::newRow("x + 1") << 1.0 << 1.0 << 1 << true << -1.0;
        QTest::newRow("x - 0") << 1.0 << 2.0 << 0 << true << 0.0;
        QTest::newRow("-x^2 + 0") << -1.0 << 2.0 << 0 << true << 0.0;
        QTest::newRow("x^2 - 4") << 1.0 << 2.0 << -4 << true << 2.0;
        QTest::newRow("x^2 + 4") << 1.0 << 2.0 << 4 << false << 0.0;
        QTest::newRow("x^3 + 8") << 1.0 << 3.0 << 8 << true << -2.0;
        QTest::newRow("x^4 + 16") << 1.0 << 4.0 << 16 << false << 0.0;
        QTest::newRow("2x^2 - 32") << 2.0 << 2.0 << -32 << true << 4.0;
        QTest::newRow("x^0.5 - 3") << 1.0 << 0.5 << -3 << true << 9.0;
        QTest::newRow("x^0.5 + 3") << 1.0 << 0.5 << 3 << false << 0.0;
        QTest::newRow("x^-1 + 2") << 1.0 << -1.0 << 2 << true << -0.5;
        QTest::newRow("x^-2 - 4") << 1.0 << -2.0 << -4 << true << 0.5;
        QTest::newRow("x^-1 + 0") << 1.0 << -1.0 << 0 << false << 0.0;
        QTest::newRow("a = 0") << 0.0 << 1.0 << 1 << false << 0.0;
        QTest::newRow("n = 0") << 1.0 << 0.0 << -1 << false << 0.0;
        QTest::newRow("x + 32767") << 1.0 << 1.0 << 32767 << true << -32767.0;
        QTest::newRow("1e-320 x - 1") << 1e-320 << 1.0 << -1 << false << 0.0;
        QTest::newRow("x^1e-300 - 2") << 1.0 << 1e-300 << -2 << false << 0.0;
    }

    void degreeFunctionRoot() {
        QFETCH(double, a);
        QFETCH(double, n);
        QFETCH(int, b);
        QFETCH(bool, exists);
        QFETCH(double, root);
        const std::optional<double> found = pelnor::degreeFunctionRoot(a, n, int16_t(b));
        QCOMPARE(found.has_value(), exists);
        if (!found)
            return;
        QVERIFY2(std::abs(*found - root) <= 1e-12 * std::max(1.0, std::abs(root)),
                 qPrintable(QString::number(*found, 'g', 17)));
        QVERIFY(!std::signbit(*found) || root < 0);
        // It really is a root.
        QVERIFY(std::abs(a * std::pow(*found, n) + b) <= 1e-9 * std::max(1, std::abs(b)));
    }
};

QTEST_MAIN(CheckedMathTest)
#include "test_checked_math.moc"
