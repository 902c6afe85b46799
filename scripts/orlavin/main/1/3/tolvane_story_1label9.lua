local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕の部屋なら静かだし、誰にも邪魔されずに\n話せるよ。');","KWA();","NAM('オルラヴィン');","MES('さあ、おいで。ほんの少しの間だけだから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。少しだけですよ。');","KWA();","EEN('label10');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
