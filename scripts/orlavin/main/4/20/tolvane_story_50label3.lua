local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03ca_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさん、眠る前のおとぎ話だと思って\n聞いてね。');","KWA();","NAM('$OWNER');","NAR('暗がりの中で、あの人の声が静かに響く。');","KWA();","NAM('オルラヴィン');","MES('昔話をしよう。四百年前の、僕の話だよ。');","KWA();","EEN('label4');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
