local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('タムリゼル殿のことは、カルヴォルン殿から\n聞いたよ。');","KWA();","NAM('榊');","MES('このことは、はっきりするまで皆には伏せて\nおこう。余計な心配をかけたくない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。私も、そうしたいです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんたちが知ったら、きっと大\n騒ぎになる)');","KWA();","EEN('label7');"] ]]
function story_1100040031()
	setupResource(a)
	startScript(b)
end
story_1100040031()
