local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺の家は、貧しい百姓でな。兄弟が多くて、\n食い扶持が足りなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……。');","KWA();","NAM('セスマイア');","MES('それで七つのとき、口減らしに出された。');","KWA();","NAM('セスマイア');","MES('まあ、よくある話だ。あの頃の村じゃ、珍し\nくもなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('七つで……。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、なんでもないことのよう\nに笑った。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
