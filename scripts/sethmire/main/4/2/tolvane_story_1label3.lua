local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('女性社員');","MES('$LASTNAMEさん、おはよう。……今日も、雑用\n係？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。午前中は、コピー取りと資料の片づけ\nです。');","KWA();","NAM('女性社員');","MES('ひどいよね。$LASTNAMEさんの企画、ほんとに\n面白かったのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。そう言ってもらえる\nだけで、救われます。');","KWA();","EEN('label4');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
