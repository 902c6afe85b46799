local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさん、何があったの？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長のことを話したら、きっとまた心配\nさせちゃう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(初めてのお仕事がうまくいって、あんなに\n嬉しそうなのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日は、オルラヴィンさんの話を聞いてい\nたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ちょっと仕事で失敗しちゃって。もう平\n気ですよ。');","KWA();","EEN('label16');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
