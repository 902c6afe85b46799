local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さあ、行こうか。$FIRSTNAMEをたくさん笑わせ\nるのが、今日の僕のお返しだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日一日、オルラヴィンさんと二人きり)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。よろしくお願いします。');","KWA();","EEN('label2');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
