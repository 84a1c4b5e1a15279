// The floor for start-up time and memory: an empty Qt Widgets window of a
// given client size, shown and running its event loop, nothing else.
//   baseline_window WIDTH HEIGHT
#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3 || std::atoi(argv[1]) <= 0 || std::atoi(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argc > 0 ? argv[0] : "baseline_window");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    // Like the quiz programs, only the program's name reaches the toolkit.
    int toolkitArgc = 1;
    char *toolkitArgv[] = {argv[0], nullptr};
    QApplication app(toolkitArgc, toolkitArgv);
    QWidget window;
    window.setFixedSize(width, height);
    window.show();
    return app.exec();
}
