local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s143_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おお、なるほど。貸してみな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ヘッドホン、あんまり似合ってない……で\nも、かわいいかも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お店の中だからか、いつもの大きな声が少\nしだけ控えめだ)');","KWA();","EEN('label14');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
