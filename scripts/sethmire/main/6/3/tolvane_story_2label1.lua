local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('いいんだ。君は、そんなことしなくていい。');","KWA();","NAM('セスマイア');","MES('……なあ、兄貴とやら。お前、人を斬ったこ\nとはあるか？');","KWA();","EEN('label2');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
