local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f2_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('……髪、かよ。');","KWA();","NAM('オルラヴィン');","MES('命の代わりに、髪を取ったんだね。');","KWA();","NAM('セスマイア');","MES('ったく、肝が冷えたぜ。');","KWA();","EEN('label3');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
