local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、急いでね。君の好きな甘いのを焼\nいて待っているから。');","KWA();","NAM('$OWNER');","NAR('扉を閉めると、部屋の中から慌ただしい足音\nが聞こえてきた。');","KWA();","FOU('0','0','0');","EEN('label25');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
