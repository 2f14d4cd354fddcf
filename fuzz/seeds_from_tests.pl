#!/usr/bin/perl
# SPDX-License-Identifier: MIT
# Writes every expression text of the engine's test tables into a corpus folder,
# one file per distinct text:
#   perl fuzz/seeds_from_tests.pl <corpus-dir> engine/tests/test_*.cpp
# A text is a string literal that opens a table row ({"...") or is the first
# argument of a call (eval("...")); messages streamed into a failing check are
# neither, and are left out.
use strict;
use warnings;

die "usage: $0 <corpus-dir> <test.cpp>...\n" unless @ARGV >= 2;
my ($dir, @sources) = @ARGV;
-d $dir or mkdir $dir or die "$dir: $!\n";

my %escape = (n => "\n", t => "\t", v => "\013", f => "\f", r => "\r", a => "\a",
              b => "\b", e => "\e", '\\' => '\\', '"' => '"', "'" => "'", '?' => '?');

sub unescape {
    my ($s) = @_;
    $s =~ s{\\(?:x([0-9A-Fa-f]+)|([0-7]{1,3})|(.))}{
        defined $1 ? chr(hex($1) & 0xFF) : defined $2 ? chr(oct($2) & 0xFF) : ($escape{$3} // $3)
    }ge;
    return $s;
}

my (%seen, $count);
for my $source (@sources) {
    open my $in, '<', $source or die "$source: $!\n";
    local $/;
    my $code = <$in>;
    close $in;
    $code =~ s{//[^\n]*}{}g;  # a quote inside a comment is no literal
    while ($code =~ /[{(]\s*"((?:[^"\\\n]|\\.)*)"/g) {
        my $text = unescape($1);
        next if $seen{$text}++;
        my $file = sprintf "%s/test-%04d", $dir, ++$count;
        open my $out, '>:raw', $file or die "$file: $!\n";
        print $out $text;
        close $out;
    }
}
print "$count texts from ", scalar(@sources), " test files\n";
