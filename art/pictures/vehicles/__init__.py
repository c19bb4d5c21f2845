"""The vehicles that a child counts, one to a file. All face right."""
