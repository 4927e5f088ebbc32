/*
 * Types a fraction with a decimal point into a box of the real program while both the process and
 * Qt are set to German, and checks that the program's state holds 62.5 rather than a number cut
 * off at the point. The fixture switches the locales before it builds the program, and puts Qt's
 * default back only after the program is gone.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/init.h"
#include "app/program.h"
#include "calculator/screens.h"
#include "qt/form_window.h"
#include "qt/qt_desktop.h"
#include "real_program.h"
#include "support/scoped_locale.h"

namespace lumetra {
namespace {

// The front end on a German desktop: the process and Qt both write 62,5 there.
class CommaLocaleDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // scripts/deps generates the locale, so its absence is a broken set-up, not a skip.
        ASSERT_TRUE(german.set()) << "de_DE.UTF-8 is not generated";
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_TRUE(folder.isValid());
        real = std::make_unique<RealProgram>(folder.path());
    }
    void TearDown() override
    {
        real.reset();
        QLocale::setDefault(previous_qt);
    }

    // Filled while the fixture is constructed, before SetUp changes the default: a QLocale made
    // without arguments copies the default of that moment.
    QLocale previous_qt;
    testing::ScopedLocale german{"de_DE.UTF-8"};
    QTemporaryDir folder;
    std::unique_ptr<RealProgram> real;
};

TEST_F(CommaLocaleDesktop, ATypedFractionIsKept)
{
    QtDesktop& desktop = real->desktop;
    Program& program = real->program;
    QTest::mouseClick(find<QPushButton>(desktop, program.init(), "start"), Qt::LeftButton);
    Screens& calc = program.screens();
    auto* hite = find<QLineEdit>(desktop, calc, "hite");
    ASSERT_NE(hite, nullptr);
    // With the old text selected, the typed characters replace it instead of joining it.
    desktop.deliver([&] { calc.hite.select_all(); });
    QTest::keyClicks(hite, "62.5");
    QTest::keyClick(hite, Qt::Key_Return);
    EXPECT_EQ(find<QLineEdit>(desktop, calc, "Wid")->text(), QStringLiteral("111"));
    EXPECT_FLOAT_EQ(program.state.screen_height, 62.5f);
}

}  // namespace
}  // namespace lumetra
