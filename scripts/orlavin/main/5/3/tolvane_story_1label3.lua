local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03ca_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさん、支度はできた？');","KWA();","NAM('オルラヴィン');","MES('朝ごはん、並べておいたよ。今朝はセスマイ\nアが手伝ってくれたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんが、ですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(大丈夫かな……)');","KWA();","NAM('$OWNER');","NAR('私の顔を見て、オルラヴィンさんはくすりと\n笑った。');","KWA();","EEN('label4');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
