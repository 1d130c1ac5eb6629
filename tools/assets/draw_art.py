#!/usr/bin/env python3
"""Redraws every generated picture under assets/. See docs/art.md for what they are."""

from art import badges, brand, categories, effects, icons, maker_tutorial, monsters, pibbo, pins, products, scenes

if __name__ == "__main__":
    for family in (badges, brand, categories, effects, icons, maker_tutorial, monsters, pibbo, pins, products, scenes):
        family.draw()
