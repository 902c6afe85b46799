local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04bc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('会長殿の古文書に、城の古い言い伝えが記さ\nれておりました。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、何枚もの写しを卓袱台の\n上に広げた。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
