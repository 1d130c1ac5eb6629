#!/usr/bin/env python3
"""Redraws every generated picture under assets/. See docs/art.md for what they are."""

from art import brand, pibbo

if __name__ == "__main__":
    for family in (brand, pibbo):
        family.draw()
