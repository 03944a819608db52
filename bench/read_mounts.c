/* The reference for the drive list: a C program that reads the kernel's mount table to its end
 * into one buffer, as a program must before it can pick from it, and prints its number of lines.
 *
 *   read_mounts
 */

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(void) {
    const int table = open("/proc/self/mounts", O_RDONLY | O_CLOEXEC);
    if (table < 0) {
        perror("/proc/self/mounts");
        return 2;
    }
    size_t size = 0;
    size_t capacity = 1 << 16;
    char* text = malloc(capacity);
    for (;;) {
        if (text == NULL) {
            perror("read_mounts");
            return 2;
        }
        const ssize_t got = read(table, text + size, capacity - size);
        if (got < 0) {
            perror("/proc/self/mounts");
            return 2;
        }
        if (got == 0) {
            break;
        }
        size += (size_t)got;
        if (size == capacity) {
            capacity *= 2;
            text = realloc(text, capacity);
        }
    }
    close(table);
    size_t lines = 0;
    for (const char* at = text; (at = memchr(at, '\n', size - (size_t)(at - text))) != NULL; ++at) {
        ++lines;
    }
    printf("%zu\n", lines);
    free(text);
    return 0;
}
