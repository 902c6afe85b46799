local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、コルダヴィルさんまで……？');","KWA();","NAM('オルラヴィン');","MES('「$FIRSTNAMEちゃんの文章、うちの人が切り抜\nいてたわよ」だってさ。');","KWA();","NAM('オルラヴィン');","MES('なんだか、僕まで誇らしいよ。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
