local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t1.jpg","chara/qk_02ca_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('あっぶねえ……。おい、大丈夫か？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。ありがとうございます。');","KWA();","NAM('$OWNER');","NAR('私の腕をつかむ手は、思っていたよりずっと\n大きかった。');","KWA();","EEN('label9');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
