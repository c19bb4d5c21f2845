"""One file for each prize car.

Saved prizes name a car's key and the numbers of its parts: keep the keys, and add parts at the end of their lists.
"""
