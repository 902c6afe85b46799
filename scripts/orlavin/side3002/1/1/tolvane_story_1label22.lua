local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……卵焼きは、甘いのがいいです。');","KWA();","NAM('$OWNER');","NAR('寝ぼけていても覚えていたらしい。僕は思わ\nず笑ってしまった。');","KWA();","EEN('label23');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
