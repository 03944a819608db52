#!/bin/sh
# The strip that make package uses: also drops the compiler's notes, as Debian's own tools do.
exec strip --remove-section=.comment --remove-section=.note "$@"
