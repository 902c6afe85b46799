local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('おはよう、$LASTNAMEさん。気合い十分だね。');","KWA();","NAM('$OWNER');","NAR('振り返ると、榊さんがにこにこ笑っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、榊さん。おはようございます。');","KWA();","EEN('label3');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
