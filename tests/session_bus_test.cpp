// The session bus a quiz hands to the toolkit: none is autolaunched where the
// session has none, and one whose daemon does not answer is not waited for.
#include "platform/session_bus.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>
#include <cstdlib>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;
using quiz::SessionBusState;

namespace {

// A listening Unix socket standing in for a bus daemon: one that answers the
// authentication as dbus-daemon does, or a stopped one that never reads.
class FakeBus {
public:
    FakeBus(const QString &path, bool answers)
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        ::bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(fd_, 4);
        if (answers)
            server_ = std::thread([fd = fd_] {
                const int client = ::accept(fd, nullptr, nullptr);
                if (client < 0)
                    return;
                char greeting[16];
                if (::recv(client, greeting, sizeof greeting, 0) > 0) {
                    static constexpr char reply[] = "REJECTED EXTERNAL\r\n";
                    ::send(client, reply, sizeof reply - 1, MSG_NOSIGNAL);
                }
                ::close(client);
            });
    }
    ~FakeBus()
    {
        ::shutdown(fd_, SHUT_RDWR);
        if (server_.joinable())
            server_.join();
        ::close(fd_);
    }

private:
    int fd_ = -1;
    std::thread server_;
};

}  // namespace

class SessionBusTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        ::unsetenv("XDG_RUNTIME_DIR");
    }

    void settles_data()
    {
        QTest::addColumn<QString>("address");      // %1 is the fake bus's socket
        QTest::addColumn<bool>("userBusInRuntimeDir");
        QTest::addColumn<int>("daemon");           // 0 none, 1 answering, 2 silent
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("addressAfter"); // empty: unchanged

        const int used = int(SessionBusState::Used), absent = int(SessionBusState::Absent),
                  silent = int(SessionBusState::Unresponsive);
        QTest::addRow("no_bus_at_all") << QString() << false << 0 << absent << QString(quiz::noSessionBus);
        QTest::addRow("answering_bus") << "unix:path=%1" << false << 1 << used << QString();
        QTest::addRow("answering_bus_with_guid") << "unix:path=%1,guid=0123" << false << 1 << used << QString();
        QTest::addRow("stopped_daemon") << "unix:path=%1" << false << 2 << silent << QString(quiz::noSessionBus);
        QTest::addRow("user_bus_answering") << QString() << true << 1 << used << QString();
        QTest::addRow("user_bus_stopped") << QString() << true << 2 << silent << QString(quiz::noSessionBus);
        QTest::addRow("nobody_listening") << "unix:path=%1.gone" << false << 0 << used << QString();
        QTest::addRow("other_transport") << "tcp:host=127.0.0.1,port=1" << false << 0 << used << QString();
        QTest::addRow("garbage") << "\x01;;unix:" << false << 0 << used << QString();
    }
    void settles()
    {
        QFETCH(QString, address);
        QFETCH(bool, userBusInRuntimeDir);
        QFETCH(int, daemon);
        QFETCH(int, expected);
        QFETCH(QString, addressAfter);

        QTemporaryDir runtime;
        const QString socket = runtime.filePath(QStringLiteral("bus"));
        std::unique_ptr<FakeBus> bus;
        if (daemon != 0)
            bus = std::make_unique<FakeBus>(socket, daemon == 1);
        ::setenv("XDG_RUNTIME_DIR", qPrintable(userBusInRuntimeDir ? runtime.path() : runtime.filePath("elsewhere")), 1);
        const QByteArray given = address.arg(socket).toLocal8Bit();
        if (!address.isEmpty())
            ::setenv("DBUS_SESSION_BUS_ADDRESS", given.constData(), 1);

        QCOMPARE(int(quiz::settleSessionBus(200ms)), expected);
        const char *after = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        QCOMPARE(QString::fromLocal8Bit(after ? after : ""), addressAfter.isEmpty() ? QString::fromLocal8Bit(given) : addressAfter);
    }
};

QTEST_GUILESS_MAIN(SessionBusTest)
#include "session_bus_test.moc"
