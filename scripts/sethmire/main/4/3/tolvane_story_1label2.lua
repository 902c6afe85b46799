local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そうだ、$FIRSTNAMEも一緒に来ないかい？\u3000撮\n影所は、見ているだけでも楽しいよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私が行っても、いいんですか？');","KWA();","NAM('オルラヴィン');","MES('パルドリゴも、気が向いたら訪ねておいでと\n言っていたじゃないか。');","KWA();","EEN('label3');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
