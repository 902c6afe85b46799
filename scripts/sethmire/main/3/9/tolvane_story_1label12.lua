local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ea_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('往生際が悪いね、セスマイア。');","KWA();","NAM('オルラヴィン');","MES('見てごらんよ、僕の頭。軽くて、首が楽なん\nだ。');","KWA();","NAM('オルラヴィン');","MES('君のそのぼさぼさ頭こそ、切りがいがあると\n思うけどな。');","KWA();","EEN('label13');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
