/* The reference for a numbered run: a C loop that makes BASE/NAME001 to BASE/NAME999, NAME
 * being today's date in the strftime FORMAT given, with one mkdir each, and prints each path
 * through stdio.
 *
 *   mkdir_loop BASE FORMAT
 */

#include <stdio.h>
#include <sys/stat.h>
#include <time.h>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        fputs("usage: mkdir_loop BASE FORMAT\n", stderr);
        return 2;
    }
    const time_t now = time(NULL);
    struct tm local;
    localtime_r(&now, &local);
    char name[64];
    strftime(name, sizeof name, argv[2], &local);
    char path[4096];
    for (int number = 1; number <= 999; ++number) {
        snprintf(path, sizeof path, "%s/%s%03d", argv[1], name, number);
        if (mkdir(path, 0777) != 0) {
            perror(path);
            return 1;
        }
        printf("%s\n", path);
    }
    return fflush(stdout) == 0 ? 0 : 1;
}
