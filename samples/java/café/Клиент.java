// A class named in Cyrillic, with fields named so too.
package café;

public class Клиент {
    public String имя = "";
    public int возраст;
}
