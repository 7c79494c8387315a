// The main of every GoogleTest suite. Like the programs, it takes the locale of the environment
// first, so that a run under a comma-decimal locale (LC_ALL=de_DE.UTF-8) runs under it; a locale
// the system lacks leaves "C", which LocaleTest.TheEnvironmentsLocaleIsInForce reports.

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
