local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_lg_l.png","chara/qk_d_woman2_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('男性社員');","MES('うわ、駅はもう人でいっぱいらしいぞ。');","KWA();","NAM('女性社員');","MES('急ごう。帰れなくなったら大変だもん。');","KWA();","NAM('女性社員');","MES('そういえば、$LASTNAMEさんの企画が通ったん\nだってね。おめでとう！');","KWA();","NAM('女性社員');","MES('『四百年前の恋文』、私も早く読んでみたい\nな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。今朝、編集長から聞\nいたばかりで、まだ夢みたいです。');","KWA();","EEN('label4');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
