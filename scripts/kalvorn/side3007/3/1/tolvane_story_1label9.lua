local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('騒ぐな。俺だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……！\u3000驚きました。');","KWA();","NAM('カルヴォルン');","MES('離れるなと申したであろう。少し目を離した\nだけでこれだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ごめんなさい。人に押されて、つい……。');","KWA();","NAM('カルヴォルン');","MES('ならば、これをつかんでおれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(上着の裾……。つかんでいいってこと、だ\nよね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(大きな背中。さっきより、ずっと近くに感\nじる)');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
