local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_03ba_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('どうぞ、$FIRSTNAMEさん。今夜は僕が、君をさ\nらっていくよ。');","KWA();","NAM('$OWNER');","NAR('車を降りてドアを開けてくれたオルラヴィン\nさんは、見慣れないスーツ姿だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そのスーツ、どうしたんですか……。');","KWA();","EEN('NULL');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
