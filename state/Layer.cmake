varnholt_layer(state state app engine host)
