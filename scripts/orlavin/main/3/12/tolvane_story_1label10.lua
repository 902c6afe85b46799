local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('気をつけて。帰ってきたら、今日のことを聞\nかせてね。');","KWA();","NAM('オルラヴィン');","MES('僕も、事務所の話を君に一番に聞いてほしい\nな。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
