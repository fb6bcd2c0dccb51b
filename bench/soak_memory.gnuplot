# SPDX-License-Identifier: Zlib
# Resident memory over the soak's actions, one line per back end.
# Called by bench/soak.sh with the variables sdl2, sdlgpu (sample files: action, KiB) and output.
set terminal pngcairo size 900,380 font "sans,10"
set output output
set title "Soak: resident memory (MiB) over 1,000,000 scripted actions"
set xlabel "actions"
set ylabel "MiB resident"
set format x "%.0s%c"
set key bottom right
# A band of 2 MiB (more only if the samples spread wider) from just below the lowest sample,
# so that the 1 MiB the target allows shows at its size wherever the program's memory lies.
stats sdl2 using ($2/1024) name "A" nooutput
stats sdlgpu using ($2/1024) name "B" nooutput
low = floor((A_min < B_min ? A_min : B_min) * 2) / 2.0
high = A_max > B_max ? A_max : B_max
set yrange [low : (high < low + 2 ? low + 2 : ceil(high * 2) / 2.0)]
set grid
plot sdl2 using 1:($2/1024) with lines lw 2 title "SDL2", \
     sdlgpu using 1:($2/1024) with lines lw 2 title "SDLGPU"
