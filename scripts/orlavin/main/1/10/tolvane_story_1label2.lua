local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('心配いらないよ。この時代のことは、僕から\n皆にちゃんと話しておくから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんが、ですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さっき地図で見せたこと、ちゃんと覚えてい\nますか？');","KWA();","NAM('オルラヴィン');","MES('もちろん。君が教えてくれたことは、ひと言\nだって忘れないよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……じゃあ、お願いします。くれぐれも外に\nは出ないように伝えてくださいね。');","KWA();","EEN('label3');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
