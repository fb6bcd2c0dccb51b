# SPDX-License-Identifier: Zlib
# Frame times while Down is held through 1,000 list entries, against the 16.7 ms of a 60 Hz refresh.
# Called by scripts/bench with the variables frames (seconds, frame ms) and output.
set terminal pngcairo size 900,380 font "sans,10"
set output output
set title "Down held through 1,000 entries (a move every 150 ms, every 50 ms after 2 s): time of each frame"
set xlabel "seconds since the first press"
set ylabel "frame (ms): redraw taken to Present"
set yrange [0:20]
set key top right
set grid
plot frames using 1:2 with points pt 7 ps 0.3 title "frames", \
     16.7 with lines lw 2 dt 2 title "16.7 ms (60 Hz)"
