"""The places where the vehicles of level 1 park. Props keep behind the road, and the top left keeps calm."""
