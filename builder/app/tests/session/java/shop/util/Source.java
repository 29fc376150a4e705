package shop.util;

public abstract class Source<T> {
    public abstract T next();
}
