// SPDX-License-Identifier: Zlib
#pragma once
// nanosvg's declarations (its implementation is compiled once, in nanosvg_impl.cpp).

#include <cstdio>

#include <nanosvg.h>
#include <nanosvgrast.h>
