#include "cli/Usage.h"

namespace tarvoline {

// Each system's help lists only what works there: Windows has no file managers to set up, and
// only Windows writes in a code page that --utf-8 can override.
std::string_view Usage() {
    return R"(Usage: tarvoline
       tarvoline create [OPTION...] [DIR...]
)"
#ifndef _WIN32
           R"(       tarvoline setup-file-managers [--remove]
)"
#endif
           R"(       tarvoline undo [--dry-run]
       tarvoline --help
       tarvoline --version

Without arguments, Tarvoline opens its window.

"tarvoline create" makes the dated folder now, without a window and without
questions, with the choices saved for the saved name mode: in each DIR, one
after another, or without DIR in the saved path rows (or on the desktop, when
that is the saved place). It prints each folder made, one per line, and says
on standard error what was already there, what does not exist and what failed.
It never changes the settings file and works while the window is open. On
Linux a DIR may also be a file:// URI, as file managers hand folders over.

The options change the saved choices for this run only. Without --days the
date is today's; without --numbers no number is added.

  --mode date|datetime     the name: the date, or the date and the time
  --date-format FORMAT     yyyymmdd, yyyymm, mmdd, yymmdd or yymm (or 0 to 4)
  --time-format FORMAT     hhmmss or hhmm (or 0 to 1)
  --days N                 the date N days after today, or before it when N is
                           negative: -999 to 999, 0 is today
  --separator -|_          the separator character
  --separate PLACES        where the separator goes: none, or a comma list of
                           ymd (year, month, day), hms (hour, minute, second),
                           dt (between date and time), num (before the number)
  --numbers START[-END]    numbered folders from START to END (0 to 999)
  --next                   with --numbers: as many folders as START-END holds,
                           after the highest number already there
  --label TEXT             a word after the date and time, joined by the
                           separator character: 20270105-memo, 20270105-memo-001
  --label-from-settings    the label the window used last in the name mode
  --open                   show each single folder made in the file manager
  --dry-run                print what would be made, and make nothing
  --json                   one JSON object a line for each folder handled, in
                           UTF-8: {"folder": ..., "made": true}, "made": false
                           with "reason", or "error"; "folder_hex" holds the
                           bytes of a name that is not UTF-8
  --quiet                  tell only what failed
)"
#ifdef _WIN32
           R"(  --utf-8                  write to a file or pipe in UTF-8 rather than in the
                           console's code page
)"
#endif
           R"(  -h, --help               print this help
  --                       every word after it is a DIR
)"
#ifdef _WIN32
           R"(
In a console the output shows every name as it is. Written to a file or a pipe
it is in the console's code page (the ANSI code page without a console), as
cmd's own commands write; a character that code page lacks shows as "?" there,
while the folder itself gets its real name.
)"
#else
           R"(
"tarvoline setup-file-managers" adds "create a dated folder here" for this
user to the file managers that keep such actions per user: a script in
Nautilus's Scripts menu and a custom action of Thunar (Thunar's other actions
stay as they are). With --remove it takes both out again.
)"
#endif
           R"(
"tarvoline undo" takes back the last run that made folders (the command
line, a file manager's action or the window): newest first, each folder that
is still that very folder and empty is removed and printed; each one left is
named on standard error with the reason (not empty, gone, replaced). It never
follows a link and never removes anything the run did not make. With
--dry-run it prints what it would do and changes nothing. Its exit status is
0 when every folder went, 1 when one was left or there was nothing to undo,
2 when it failed.

Exit status of "create": 0 when everything was made; 1 when something was left out (a name
already there, a DIR that does not exist, nothing to create in); 2 when
creating failed or the command line is wrong.
)";
}

}  // namespace tarvoline
