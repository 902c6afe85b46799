local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('さんざん脇腹をくすぐられて、私は息も絶え\n絶えにベッドの端へ倒れ込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はあ、はあ……ひどいです、もう……。');","KWA();","NAM('セスマイア');","MES('でも、笑ったろ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……笑いました。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは満足そうに、にっと白い歯\nを見せた。');","KWA();","EEN('label6');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
