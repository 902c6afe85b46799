local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t2.jpg","chara/qk_d_jinterbo_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ジンターボ');","MES('みんな、今日は早めに上がって。電車が止ま\nる前にね。');","KWA();","NAM('ジンターボ');","MES('$LASTNAMEさんは、ちょっとだけ残ってくれる\nかな。');","KWA();","NAM('ジンターボ');","MES('五分で済むから。');","KWA();","EEN('label9');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
