local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_lg_l.png","chara/qk_d_man_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('男性社員');","MES('でもさ、$LASTNAMEさんの書いたコラム、評判\nよかったんだよ。');","KWA();","NAM('女性社員');","MES('そうよ、$LASTNAMEさん。読者はがきも、いつ\nもより多かったのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当ですか？');","KWA();","NAM('女性社員');","MES('それなのに、$LASTNAMEさんにだけ、雑用ばっ\nかり回すなんて。');","KWA();","NAM('男性社員');","MES('編集長、何か虫の居所でも悪いのかな。');","KWA();","NAM('$OWNER');","NAR('二人が顔を見合わせた時、奥の席のほうで椅\n子を引く音がした。');","KWA();","EEN('label14');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
