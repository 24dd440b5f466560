#!/usr/bin/perl
# generate.pl ROOT FILES: a source tree of FILES small files in nested folders under
# ROOT/src, and two backup copies ROOT/copy1 and ROOT/copy2 that differ from it a little
# (files missing, of another size, only in the copy).
use strict;
use warnings;
use File::Path qw(make_path);

my ($root, $files) = @ARGV;
my $per_dir = 100;
my @paths;
for my $i (0 .. $files - 1) {
  my $d = int($i / $per_dir);
  my $dir = sprintf("%s/src/p%02d/q%03d/d%05d", $root, $d % 20, int($d / 20) % 100, $d);
  make_path($dir) if $i % $per_dir == 0;
  my $path = sprintf("%s/f%06d.dat", $dir, $i);
  open(my $fh, '>', $path) or die "$path: $!";
  print $fh 'x' x ($i % 64);
  close($fh);
  push @paths, substr($path, length("$root/src/"));
}
for my $copy (1, 2) {
  system('cp', '-a', "$root/src", "$root/copy$copy") == 0 or die "cp failed";
  for (my $i = $copy; $i < @paths; $i += 97) { unlink("$root/copy$copy/$paths[$i]"); }
  for (my $i = $copy + 13; $i < @paths; $i += 101) {
    open(my $fh, '>>', "$root/copy$copy/$paths[$i]") or die;
    print $fh 'changed';
    close($fh);
  }
  for (my $i = 0; $i < @paths; $i += 199) {
    open(my $fh, '>', "$root/copy$copy/$paths[$i].extra") or die;
    close($fh);
  }
}
