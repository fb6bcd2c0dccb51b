# SPDX-License-Identifier: Zlib
# Frame cost against widgets drawn: bare SDL and the toolkit on each back end.
# Called by scripts/bench with the variables labels, images and output.
set terminal pngcairo size 900,420 font "sans,10"
set output output
set multiplot layout 1,2 title "Frame cost (median, microseconds) against widgets drawn"
set logscale xy
set xlabel "widgets"
set ylabel "us per frame"
set key top left
set grid
set title "Labels"
plot labels using 1:2 with linespoints title "bare SDL", \
     labels using 1:3 with linespoints title "toolkit, SDL2", \
     labels using 1:4 with linespoints title "toolkit, SDLGPU"
set title "Image widgets"
plot images using 1:2 with linespoints title "bare SDL", \
     images using 1:3 with linespoints title "toolkit, SDL2", \
     images using 1:4 with linespoints title "toolkit, SDLGPU"
unset multiplot
