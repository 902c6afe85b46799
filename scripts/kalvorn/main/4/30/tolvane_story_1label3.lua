local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君が会社に行っている間にね。……あ、そこ\nは踏まないでね。種をまいたばかりなんだ。');","KWA();","EEN('label4');"] ]]
function story_1100040030()
	setupResource(a)
	startScript(b)
end
story_1100040030()
