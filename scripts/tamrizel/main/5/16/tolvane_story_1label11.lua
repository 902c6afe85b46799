local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04bc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたには、長らくお世話になりました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……そんな、お別れみたいなこと、まだ言わ\nないでください。');","KWA();","EEN('NULL');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
