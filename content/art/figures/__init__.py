"""People: `cast` says how each one looks, and `body.draw` paints a look."""
