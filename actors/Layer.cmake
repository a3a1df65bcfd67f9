varnholt_layer(actors actors state app engine)
