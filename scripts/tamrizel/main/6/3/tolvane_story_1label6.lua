local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたに出会えたことを、私は一度も悔いて\nはおりません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やめて。そんなお別れみたいな言い方……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしたら、止められるの)');","KWA();","EEN('label7');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
