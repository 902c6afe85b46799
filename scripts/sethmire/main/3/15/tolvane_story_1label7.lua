local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おーい、カルヴォルン！\u3000$FIRSTNAMEちゃんと\nちょっと出てくる！');","KWA();","NAM('カルヴォルン');","MES('好きにせよ。だが、夕餉までには戻れ。家主\nが作らねば、誰も食えんのだからな。');","KWA();","EEN('label8');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
