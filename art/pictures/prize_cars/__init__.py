"""The prize cars. To add one, put a file that defines `CAR` into `cars/`; `sheets` finds it there."""
