local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('鉄砲を腰に下げて歩ける世、か。僕たちの時\n代とは、ずいぶん違うんだね。');","KWA();","EEN('label16');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
