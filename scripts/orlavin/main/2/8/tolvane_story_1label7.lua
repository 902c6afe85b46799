local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_d_man3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('編集部員');","MES('ああ、この前の。榊なら、今日も休みだよ。');","KWA();","NAM('編集部員');","MES('まだ熱が下がらないんだってさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうですか……。ありがとうございます。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
