varnholt_layer(actors actors engine)
