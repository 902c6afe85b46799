local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おはよう。足音で、すぐにわかったよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます。気づかれちゃいました\nね。');","KWA();","NAM('$OWNER');","NAR('振り向きもしないまま、オルラヴィンさんは\n苗の根元に丁寧に土を寄せた。');","KWA();","NAM('オルラヴィン');","MES('君の足音は、優しいからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('足音に、優しいとかあるんですか？');","KWA();","EEN('label5');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
