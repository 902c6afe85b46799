local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s004_t5.jpg","chara/qk_03ba_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('少し遠くまで走るよ。眠かったら、寝ていて\nいいからね。');","KWA();","NAM('$OWNER');","NAR('車は、夜の街へと滑り出していった。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
