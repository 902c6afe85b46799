local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_sup.png","chara/qk_03_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさんの隣は、僕の席だからね。');","KWA();","NAM('オルラヴィン');","MES('今朝の続き、まだ少し足りないんだ。');","KWA();","EEN('label12');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
