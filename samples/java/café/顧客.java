// A class named in CJK letters.
package café;

public class 顧客 {
    public String 名前 = "";
    public Größe größe = new Größe();
}
