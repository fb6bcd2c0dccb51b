# SPDX-License-Identifier: Zlib
# Frame times while Down is held through 1,000 list entries, against the 16.7 ms of a 60 Hz refresh.
# Called by scripts/bench with the variables frames (seconds, frame ms, CPU ms of the frame) and output.
set terminal pngcairo size 900,380 font "sans,10"
set output output
set title "Down held through 1,000 entries (a move every 150 ms, every 50 ms after 2 s): each frame"
set xlabel "seconds since the first press"
set ylabel "ms, from taking the redraw to Present"
set yrange [0:24]
set xrange [0:*]
set key top right horizontal
set grid
plot frames using 1:2 with points pt 7 ps 0.3 lc rgb "#1d5fb4" title "wall time", \
     frames using 1:3 with points pt 7 ps 0.2 lc rgb "#e69f00" title "CPU time of the process", \
     16.7 with lines lw 2 dt 2 lc rgb "#c00000" title "16.7 ms (60 Hz)"
