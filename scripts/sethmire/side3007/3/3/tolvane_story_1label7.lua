local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('こうしてると、君がちゃんとここにいるって\n感じがする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私は、どこにも行きませんよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どこかへ行ってしまいそうなのは、私より\nむしろ……)');","KWA();","EEN('label8');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
