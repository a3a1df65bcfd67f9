varnholt_layer(state state app engine)
