// The session bus a quiz hands to the toolkit: none is autolaunched where the
// session has none, and one whose daemon does not answer is not waited for.
#include "platform/session_bus.h"
#include "platform/session_bus_address.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstddef>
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
// authentication as dbus-daemon does, or a stopped one that never reads; at
// a path, or under an abstract name (Linux), as dbus-daemon may listen.
class FakeBus {
public:
    // The socket is bound and listening before the constructor returns, so the code under test can
    // connect at once. A stopped bus gets no thread: the kernel still completes the connection
    // from the listen queue, but nobody reads or replies.
    FakeBus(const QString &path, bool answers, bool abstract)
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        const std::size_t offset = abstract ? 1 : 0;  // an abstract name starts with a zero byte
        std::memcpy(address.sun_path + offset, name.constData(), size_t(name.size()));
        // The kernel counts all bytes within the length as part of an abstract name, so trailing
        // zeros would make another name. For a name of 10 bytes the length is 2 + 1 + 10 = 13 on
        // Linux. A path ends at its zero byte, so the whole structure will do.
        const socklen_t length = abstract ? socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(name.size()))
                                          : socklen_t(sizeof address);
        ::bind(fd_, reinterpret_cast<sockaddr *>(&address), length);
        ::listen(fd_, 4);
        if (answers)
            server_ = std::thread([fd = fd_] {
                // Blocks until one client connects or the destructor shuts the socket down, which
                // makes accept fail and ends the thread. No second client is served.
                const int client = ::accept(fd, nullptr, nullptr);
                if (client < 0)
                    return;
                char greeting[16];
                if (::recv(client, greeting, sizeof greeting, 0) > 0) {
                    // A refusal is an answer too: it shows that the daemon reads and replies. The
                    // size less one leaves out the string's closing zero byte.
                    static constexpr char reply[] = "REJECTED EXTERNAL\r\n";
                    ::send(client, reply, sizeof reply - 1, MSG_NOSIGNAL);
                }
                ::close(client);
            });
    }
    // The order matters: the shutdown wakes a thread still in accept, the join waits for it, and
    // only then is the descriptor closed, so the thread cannot use a number since given to another
    // file.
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
    // Qt Test calls this before each data row. The environment belongs to the whole process, so
    // without it a row would see what the row before left there, or the bus of the session that
    // runs the tests.
    void init()
    {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        ::unsetenv("XDG_RUNTIME_DIR");
    }

    void settles_data()
    {
        QTest::addColumn<QString>("address");  // %1 is the fake bus's socket
        QTest::addColumn<bool>("abstract");    // the fake bus listens under an abstract name
        QTest::addColumn<bool>("userBusInRuntimeDir");
        QTest::addColumn<int>("daemon");  // 0 none, 1 answering, 2 silent
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("addressAfter");  // empty: unchanged

        const int used = int(SessionBusState::Used), absent = int(SessionBusState::Absent),
                  silent = int(SessionBusState::Unresponsive);
        QTest::addRow("no_bus_at_all") << QString() << false << false << 0 << absent << QString(quiz::noSessionBus);
        QTest::addRow("answering_bus") << "unix:path=%1" << false << false << 1 << used << QString();
        QTest::addRow("answering_bus_with_guid")
            << "unix:path=%1,guid=0123" << false << false << 1 << used << QString();
        QTest::addRow("stopped_daemon") << "unix:path=%1" << false << false << 2 << silent
                                        << QString(quiz::noSessionBus);
        // With no address given, the socket named bus in XDG_RUNTIME_DIR is to be found. The
        // variable stays unset when that daemon answers.
        QTest::addRow("user_bus_answering") << QString() << false << true << 1 << used << QString();
        QTest::addRow("user_bus_stopped") << QString() << false << true << 2 << silent << QString(quiz::noSessionBus);
        // Nothing listens at this path, yet the address is kept: of the rows that give an address,
        // only those that reach a silent daemon have it replaced.
        QTest::addRow("nobody_listening") << "unix:path=%1.gone" << false << false << 0 << used << QString();
        QTest::addRow("other_transport") << "tcp:host=127.0.0.1,port=1" << false << false << 0 << used << QString();
        QTest::addRow("garbage") << "\x01;;unix:" << false << false << 0 << used << QString();
        QTest::addRow("abstract_bus_answering") << "unix:abstract=%1" << true << false << 1 << used << QString();
        QTest::addRow("abstract_bus_stopped")
            << "unix:abstract=%1" << true << false << 2 << silent << QString(quiz::noSessionBus);
        // A path is no abstract name: the stopped bus under that name is not
        // reached, and so not waited for.
        QTest::addRow("path_given_for_an_abstract_bus") << "unix:path=%1" << true << false << 2 << used << QString();
    }
    void settles()
    {
        QFETCH(QString, address);
        QFETCH(bool, abstract);
        // When false, XDG_RUNTIME_DIR names a folder that does not exist, so the fake bus can be
        // reached through the address alone.
        QFETCH(bool, userBusInRuntimeDir);
        QFETCH(int, daemon);
        QFETCH(int, expected);
        QFETCH(QString, addressAfter);

        // Declared before the bus and so destroyed after it: the thread has ended before the
        // folder is removed. A fresh folder for each row also keeps bind from meeting an old
        // socket file.
        QTemporaryDir runtime;
        const QString socket = runtime.filePath(QStringLiteral("bus"));
        std::unique_ptr<FakeBus> bus;
        if (daemon != 0)
            bus = std::make_unique<FakeBus>(socket, daemon == 1, abstract);
        ::setenv("XDG_RUNTIME_DIR", qPrintable(userBusInRuntimeDir ? runtime.path() : runtime.filePath("elsewhere")),
                 1);
        const QByteArray given = address.arg(socket).toLocal8Bit();
        if (!address.isEmpty())
            ::setenv("DBUS_SESSION_BUS_ADDRESS", given.constData(), 1);

        // A stopped daemon that is reached never replies, so those rows can end only by this limit
        // running out.
        QCOMPARE(int(quiz::settleSessionBus(200ms)), expected);
        // Null while the variable is unset; read as empty, it matches the empty given address in a
        // row such as user_bus_answering.
        const char *after = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        QCOMPARE(QString::fromLocal8Bit(after ? after : ""),
                 addressAfter.isEmpty() ? QString::fromLocal8Bit(given) : addressAfter);
    }

    void readsTheFirstUnixSocket_data()
    {
        // As libdbus reads an address: the first entry only, its path or
        // abstract name, %-escapes undone where they are whole.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");  // empty: no Unix socket
        QTest::addColumn<bool>("abstract");
        QTest::addRow("path") << "unix:path=/run/user/1000/bus"
                              << "/run/user/1000/bus" << false;
        QTest::addRow("abstract") << "unix:abstract=/tmp/dbus-Xq2"
                                  << "/tmp/dbus-Xq2" << true;
        QTest::addRow("after_another_key") << "unix:guid=0123,path=/tmp/bus"
                                           << "/tmp/bus" << false;
        QTest::addRow("escaped_space") << "unix:path=/tmp/a%20b"
                                       << "/tmp/a b" << false;
        QTest::addRow("escaped_slash_upper_and_lower") << "unix:path=%2Ftmp%2fbus"
                                                       << "/tmp/bus" << false;
        // The expected name has five characters, the first of them zero. It is joined from two
        // parts because a C string literal would end at the zero.
        QTest::addRow("escaped_abstract") << "unix:abstract=%00quiz" << QString(QChar(0)) + "quiz" << true;
        QTest::addRow("percent_at_the_end") << "unix:path=/tmp/100%"
                                            << "/tmp/100%" << false;
        QTest::addRow("percent_and_one_digit") << "unix:path=/tmp/%4"
                                               << "/tmp/%4" << false;
        QTest::addRow("percent_and_no_hex") << "unix:path=/tmp/%zz"
                                            << "/tmp/%zz" << false;
        QTest::addRow("first_of_two") << "unix:path=/tmp/one;unix:path=/tmp/two"
                                      << "/tmp/one" << false;
        QTest::addRow("first_is_tcp") << "tcp:host=localhost,port=1;unix:path=/tmp/bus"
                                      << "" << false;
        QTest::addRow("tmpdir_only") << "unix:tmpdir=/tmp"
                                     << "" << false;
        QTest::addRow("empty") << ""
                               << "" << false;
    }
    void readsTheFirstUnixSocket()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);
        QFETCH(bool, abstract);
        const std::optional<quiz::SocketAddress> socket = quiz::firstUnixSocket(address.toStdString());
        // An empty name in the row stands for no result, and the abstract column is then not
        // compared.
        QCOMPARE(socket.has_value(), !name.isEmpty());
        if (socket) {
            QCOMPARE(QString::fromStdString(socket->name), name);
            QCOMPARE(socket->abstract, abstract);
        }
    }
};

// Builds a QCoreApplication, which needs no display. The moc include after it is required because
// the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(SessionBusTest)
#include "session_bus_test.moc"
