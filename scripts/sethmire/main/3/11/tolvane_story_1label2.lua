local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEの会社を探すうちに、駅の近くで迷\n子になったんだ。');","KWA();","NAM('オルラヴィン');","MES('そうしたら、車から声をかけてくれた人がい\nてね。');","KWA();","NAM('オルラヴィン');","MES('行き先を言ったら、ちょうど同じ建物に用が\nあるって、乗せてくれたんだよ。');","KWA();","EEN('label3');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
