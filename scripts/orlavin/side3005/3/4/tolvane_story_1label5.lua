local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('開けてもいいかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。中に、伝えたかった言葉を書いておい\nたんです。');","KWA();","NAM('オルラヴィン');","MES('……『大好き』。これは、僕の宝物だね。');","KWA();","EEN('label6');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
