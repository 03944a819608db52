/* Runs a command in a mount namespace of its own that holds COUNT more mounts, small tmpfs
 * mounts on numbered subfolders of FOLDER, as a host running many containers has:
 *
 *   many_mounts COUNT FOLDER COMMAND ARGS...
 *
 * The namespace is private from its root down before anything is mounted, so that no mount
 * reaches the machine's own namespace; the mounts go with the namespace when the command and
 * its children have ended, and FOLDER is left as it was. Needs root (CAP_SYS_ADMIN): without it, it
 * ends with status 77 before mounting anything. Otherwise it ends with the command's status, or 2
 * on a failure. */

#define _GNU_SOURCE
#include <errno.h>
#include <sched.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

enum { kCannot = 77, kFailed = 2 };

int main(int argc, char* argv[]) {
    if (argc < 4) {
        fputs("usage: many_mounts COUNT FOLDER COMMAND ARGS...\n", stderr);
        return kFailed;
    }
    const long count = strtol(argv[1], NULL, 10);
    const char* folder = argv[2];
    if (unshare(CLONE_NEWNS) != 0) {
        if (errno == EPERM) {
            return kCannot;
        }
        perror("many_mounts: unshare");
        return kFailed;
    }
    if (mount(NULL, "/", NULL, MS_REC | MS_PRIVATE, NULL) != 0) {
        perror("many_mounts: making the namespace private");
        return kFailed;
    }
    /* The folders mounted on are made in a tmpfs of their own, so that none is left on the
     * disk. */
    if (mount("bench", folder, "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "mode=700") != 0) {
        perror(folder);
        return kFailed;
    }
    char path[4096];
    for (long n = 0; n < count; ++n) {
        snprintf(path, sizeof path, "%s/%ld", folder, n);
        if (mkdir(path, 0700) != 0 ||
            mount("bench", path, "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=16k") != 0) {
            perror(path);
            return kFailed;
        }
    }
    execvp(argv[3], argv + 3);
    perror(argv[3]);
    return kFailed;
}
