varnholt_layer(state state app host engine)
