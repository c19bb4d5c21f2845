"""The gift that a child unwraps to win a car."""
