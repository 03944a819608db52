/* The reference for making one folder: a C program that makes BASE/NAME, NAME being today's
 * date in the strftime FORMAT given, with one mkdir, and prints its path.
 *
 *   one_mkdir BASE FORMAT
 */

#include <stdio.h>
#include <sys/stat.h>
#include <time.h>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        fputs("usage: one_mkdir BASE FORMAT\n", stderr);
        return 2;
    }
    const time_t now = time(NULL);
    struct tm local;
    localtime_r(&now, &local);
    char name[64];
    strftime(name, sizeof name, argv[2], &local);
    char path[4096];
    snprintf(path, sizeof path, "%s/%s", argv[1], name);
    if (mkdir(path, 0777) != 0) {
        perror(path);
        return 1;
    }
    printf("%s\n", path);
    return 0;
}
