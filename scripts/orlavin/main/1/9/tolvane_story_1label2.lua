local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f10_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('その申し出なら、僕が先にしたよ。見事に断\nられてしまったけどね。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEの働く場所は、僕たちが行くと困る\nところなんだって。');","KWA();","EEN('label3');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
