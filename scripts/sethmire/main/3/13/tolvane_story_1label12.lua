local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('ヒヒン。');","KWA();","NAM('$OWNER');","NAR('私は木の根元まで歩み寄ると、枝の先をそっ\nと見上げた。');","KWA();","EEN('label13');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
