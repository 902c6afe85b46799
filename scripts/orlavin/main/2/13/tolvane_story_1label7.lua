local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('情けない話だけど、僕は別れ際に泣き出して\nしまってね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんが、泣いたんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('なんだか、想像できません。');","KWA();","NAM('オルラヴィン');","MES('ひどいなあ。僕にだって、子どもの頃はあっ\nたんだよ。');","KWA();","NAM('オルラヴィン');","MES('あの時、カルヴォルンに言われたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('何て言われたんですか？');","KWA();","EEN('label8');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
