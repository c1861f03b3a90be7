#include <QApplication>
#include <gtest/gtest.h>

// One QApplication for every test binary: offscreen for unit tests, xcb inside the X11 session.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
