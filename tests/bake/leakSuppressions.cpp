// Fontconfig links its font descriptions by offsets, which LeakSanitizer cannot follow, so what it
// keeps for the whole process looks lost.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
