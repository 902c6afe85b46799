local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('男性社員');","MES('$LASTNAMEさん、これ、差し入れ。駅前の店の\nシュークリーム。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ……いいんですか？');","KWA();","NAM('男性社員');","MES('甘いもん食べて、元気出しなって。あの編集\n長だって、そのうち機嫌を直すからさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、遠慮なくいただきます。');","KWA();","NAM('男性社員');","MES('俺なんか新人の頃、三か月も干されたことあ\nるんだぜ。');","KWA();","EEN('label5');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
