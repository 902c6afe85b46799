local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_lg_r.png","chara/qk_d_man_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('男性社員');","MES('$LASTNAMEさん、元気出しなよ。編集長のは、\nいつものことだからさ。');","KWA();","NAM('女性社員');","MES('$LASTNAMEさんの企画、私は面白いと思ってた\nんだけどな。');","KWA();","NAM('女性社員');","MES('気にしすぎないでね。ほとぼりが冷めたら、\nまた書かせてもらえるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。……少し、気が楽に\nなりました。');","KWA();","NAM('女性社員');","MES('今度、みんなでごはんに行こうね。$LASTNAME\nさんの愚痴、聞くから。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
