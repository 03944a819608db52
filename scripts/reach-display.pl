#!/usr/bin/perl
# Says whether the window will find a display, as the program itself checks before Qt starts:
# an X server is asked for a whole connection (its handshake and authorization included), a
# Wayland compositor's socket is connected to. Only Perl's base is used, which every Debian
# system has, so that make run can tell before it installs or builds anything.
# Exits 0 when there is a display; else prints the program's own line and exits 1.
use strict;
use warnings;
use POSIX ();
use Socket qw(AF_UNIX AF_INET SOCK_STREAM pack_sockaddr_un pack_sockaddr_in inet_aton);

my $x11 = $ENV{DISPLAY} // '';
my $wayland = $ENV{WAYLAND_DISPLAY} // '';
# A server that does not answer in time is not reached.
$SIG{ALRM} = sub { die "no answer\n" };

sub connected {
    my ($family, $address) = @_;
    socket(my $socket, $family, SOCK_STREAM, 0) or return;
    connect($socket, $address) or return;
    return $socket;
}

sub read_exactly {
    my ($socket, $size) = @_;
    my $data = '';
    while (length $data < $size) {
        my $got = sysread($socket, $data, $size - length $data, length $data);
        return unless $got;
    }
    return $data;
}

sub counted {
    my ($data, $at) = @_;
    return if $$at + 2 > length $data;
    my $size = unpack 'n', substr($data, $$at, 2);
    return if $$at + 2 + $size > length $data;
    my $text = substr($data, $$at + 2, $size);
    $$at += 2 + $size;
    return $text;
}

# The MIT-MAGIC-COOKIE-1 of the display in the authority file, as libXau picks it: a local
# entry for this host or a wildcard one, for this display number or for any.
sub cookie {
    my ($number, $local, $host) = @_;
    my $file = $ENV{XAUTHORITY} // (($ENV{HOME} // '') . '/.Xauthority');
    open(my $in, '<:raw', $file) or return;
    local $/;
    my $data = <$in> // '';
    my $hostname = (POSIX::uname())[1];
    my $internet = $local ? undef : inet_aton($host);
    my $at = 0;
    while ($at + 2 <= length $data) {
        my $family = unpack 'n', substr($data, $at, 2);
        $at += 2;
        my ($address, $display, $name, $secret) = map { counted($data, \$at) } 1 .. 4;
        return unless defined $secret;
        my $matches = $family == 65535
            || ($family == 256 && $local && $address eq $hostname)
            || ($family == 0 && defined $internet && $address eq $internet);
        if ($matches && ($display eq '' || $display eq $number) && $name eq 'MIT-MAGIC-COOKIE-1') {
            return ($name, $secret);
        }
    }
    return;
}

sub x11_reachable {
    my ($display) = @_;
    my ($host, $number) = $display =~ m{^(?:[a-z]+/)?([^:]*):(\d+)(?:\.\d+)?$} or return 0;
    my $local = $host eq '' || $host eq 'unix';
    my $socket;
    if ($local) {
        my $path = "/tmp/.X11-unix/X$number";
        $socket = connected(AF_UNIX, pack_sockaddr_un("\0$path"))
            || connected(AF_UNIX, pack_sockaddr_un($path));
    } else {
        my $address = inet_aton($host) or return 0;
        $socket = connected(AF_INET, pack_sockaddr_in(6000 + $number, $address));
    }
    return 0 unless $socket;
    my ($name, $secret) = cookie($number, $local, $host);
    ($name, $secret) = ('', '') unless defined $secret;
    my $pad = sub { "\0" x ((4 - length($_[0]) % 4) % 4) };
    my $setup = pack('a1 x v v v v x2', 'l', 11, 0, length $name, length $secret)
        . $name . $pad->($name) . $secret . $pad->($secret);
    syswrite($socket, $setup) == length $setup or return 0;
    my $answer = read_exactly($socket, 1);
    return defined $answer && $answer eq "\1";
}

sub wayland_reachable {
    my ($display) = @_;
    my $path = $display =~ m{^/} ? $display : ($ENV{XDG_RUNTIME_DIR} // '') . "/$display";
    return $path =~ m{^/} && defined connected(AF_UNIX, pack_sockaddr_un($path));
}

sub within_time {
    my ($check, $display) = @_;
    my $reached = eval {
        alarm 5;
        my $result = $check->($display);
        alarm 0;
        $result;
    };
    alarm 0;
    return $reached;
}

my @platforms = ('xcb', 'wayland');
if (($ENV{QT_QPA_PLATFORM} // '') ne '') {
    @platforms = map { (split /:/, $_, 2)[0] // '' } split /;/, $ENV{QT_QPA_PLATFORM}, -1;
}
my $unreachable = '';
for my $platform (@platforms) {
    if ($platform eq 'xcb') {
        exit 0 if $x11 ne '' && within_time(\&x11_reachable, $x11);
        $unreachable = $x11 if $x11 ne '' && $unreachable eq '';
    } elsif ($platform =~ /^wayland/) {
        exit 0 if $wayland ne '' && within_time(\&wayland_reachable, $wayland);
        $unreachable = $wayland if $wayland ne '' && $unreachable eq '';
    } elsif ($platform ne '') {
        # offscreen, vnc, eglfs, ...: nothing to check beforehand.
        exit 0;
    }
}
if ($unreachable eq '') {
    print STDERR "Tarvoline needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.\n";
} else {
    print STDERR "Tarvoline needs a graphical session: the display \"$unreachable\" cannot be reached.\n";
}
exit 1;
