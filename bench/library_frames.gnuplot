# SPDX-License-Identifier: Zlib
# Frame times while Down is held through a library of 2,000 covers, against the 16.7 ms of a
# 60 Hz refresh, with resident memory and texture bytes on the right axis.
# Called by bench/library.sh with the variables frames (seconds, frame ms, resident MiB,
# texture MiB) and output.
set terminal pngcairo size 900,380 font "sans,10"
set output output
set title "Down held through 2,000 covers on disk (a row every 150 ms, every 50 ms after 2 s): each frame"
set xlabel "seconds since the first frame"
set ylabel "ms, from taking the redraw to Present"
set y2label "MiB"
set yrange [0:24]
set y2range [0:*]
set ytics nomirror
set y2tics
set xrange [0:*]
set key top right horizontal
set grid
plot frames using 1:2 with points pt 7 ps 0.3 lc rgb "#1d5fb4" title "frame", \
     frames using 1:3 axes x1y2 with lines lw 1.5 lc rgb "#2e7d32" title "resident memory (MiB)", \
     frames using 1:4 axes x1y2 with lines lw 1.5 lc rgb "#e69f00" title "texture bytes (MiB)", \
     16.7 with lines lw 2 dt 2 lc rgb "#c00000" title "16.7 ms (60 Hz)"
