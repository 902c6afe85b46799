local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('この先は、何を書くつもりだ。');","KWA();","NAM('カルヴォルン');","MES('お前の城には、何がある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の城にあるもの……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(騒がしい朝ごはん。焦げついたお鍋。夜の\n庭に響く、木刀の音)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それから、遅くなった私を、門のほうを気\nにしながら待っていてくれる人)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……書きたいことが、たくさんあります。');","KWA();","EEN('label5');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
