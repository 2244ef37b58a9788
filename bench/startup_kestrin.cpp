// Kestrin's start-up exactly as the product runs it: src/app/main.cpp is
// compiled into this executable with its entry point renamed to
// kestrinMain (see CMakeLists.txt), and QuitAfterFirstPaint ends the run
// after the main window's first paint.
int kestrinMain(int argc, char *argv[]);

int main(int argc, char *argv[])
{
    return kestrinMain(argc, argv);
}
