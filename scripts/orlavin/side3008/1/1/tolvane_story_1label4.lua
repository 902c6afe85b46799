local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('いらっしゃい。あけましておめでとう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あけましておめでとうございます。今年も、\nよろしくお願いします。');","KWA();","NAM('オルラヴィン');","MES('こちらこそ。さあ、座って。');","KWA();","NAM('$OWNER');","NAR('座布団に腰を下ろすと、墨の香りがほのかに\nした。');","KWA();","NAM('オルラヴィン');","MES('今日は書き初めをしよう。城では毎年、年の\n初めに筆を執るのが習わしだったんだ。');","KWA();","EEN('label5');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
