local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('しーでぃー？\u3000よくわかんねえけど、行こう\nぜ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。歌の入った、丸い円盤のことです。');","KWA();","EEN('label6');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
