local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……おかしいですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、いえ！\u3000そうじゃなくて……。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、落ち着かない様子で眼鏡\nを押し上げた。');","KWA();","IFA('1','1','1');","IFN('素直に褒める','照れて目をそらす','からかってみる');","IFT('label5','label8','label10');","IFS();","EEN('NULL');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
