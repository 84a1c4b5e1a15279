// Which platform the programs ask Qt for at start-up: X11 before Wayland
// where both are there and the user has chosen none; the user's choice, or
// Qt's own where no X display is there, otherwise.

#include "platform/platform_choice.h"

#include <QTest>

class PlatformChoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void userChoiceWinsAndX11ComesFirst_data();
    void userChoiceWinsAndX11ComesFirst();
};

void PlatformChoiceTest::userChoiceWinsAndX11ComesFirst_data()
{
    // Each variable's value, empty for unset; then QT_QPA_PLATFORM afterwards.
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("wayland session with an X server") << QByteArray() << QByteArray(":0") << QByteArray("wayland-0")
                                                      << QByteArray("wayland") << QByteArray("xcb;wayland");
    QTest::newRow("session type alone") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("wayland")
                                        << QByteArray("xcb;wayland");
    QTest::newRow("user chose wayland") << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0")
                                        << QByteArray("wayland") << QByteArray("wayland");
    QTest::newRow("no X server") << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland")
                                 << QByteArray();
    QTest::newRow("X11 session") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("x11")
                                 << QByteArray();
}

void PlatformChoiceTest::userChoiceWinsAndX11ComesFirst()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, platform);
    const auto set = [](const char *name, const QByteArray &value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("QT_QPA_PLATFORM", chosen);
    set("DISPLAY", display);
    set("WAYLAND_DISPLAY", waylandDisplay);
    set("XDG_SESSION_TYPE", sessionType);
    quiz::preferX11Platform();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), platform);
}

QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
