local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……私の問いは後回し、というわけですか。');","KWA();","NAM('タムリゼル');","MES('よりにもよってセスマイアの遊びに付き合う\nとは。呑気なものですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('の、呑気なつもりはありません。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは刀を手にしたまま、じろり\nと私をにらんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('聞きたいことがあるなら、あとでちゃんとお\n答えしますから。');","KWA();","EEN('label12');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
