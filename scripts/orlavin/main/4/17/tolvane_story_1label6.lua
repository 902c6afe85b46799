local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('知りたければ、ご自分で調べるか、あの男に\n直接お聞きなさい。');","KWA();","NAM('$OWNER');","NAR('そう言い残して、タムリゼルさんは覚え書き\nを抱えて書斎へ戻っていった。');","KWA();","EEN('label7');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
