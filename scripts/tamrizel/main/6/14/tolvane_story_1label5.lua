local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f20c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……。');","KWA();","NAM('$OWNER');","NAR('暗がりの中で、タムリゼルさんの背中が、固\nくこわばっていた。');","KWA();","EEN('label6');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
