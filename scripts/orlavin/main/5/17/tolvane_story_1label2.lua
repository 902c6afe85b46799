local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('あはは、捕まっちゃった。');","KWA();","NAM('$OWNER');","NAR('背中にしがみついた私を、オルラヴィンさん\nは笑いながら振り返った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(息が切れて、うまく声が出ない)');","KWA();","NAM('オルラヴィン');","MES('速いね、君。追いつかれるとは思わなかった\nよ。');","KWA();","EEN('label3');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
