local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_lg_l.png","chara/qk_d_woman2_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","MOV('4','0','0');","SET('4','3');","SWA('1');","NAM('男性社員');","MES('うわ、駅はもう人でいっぱいらしいぞ。');","KWA();","NAM('女性社員');","MES('急ごう。帰れなくなったら大変だもん。');","KWA();","NAM('男性社員');","MES('$LASTNAMEも、気をつけてな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。お二人も、気をつけ\nてください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(早く帰らなきゃ。あの人が、待ってる)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
