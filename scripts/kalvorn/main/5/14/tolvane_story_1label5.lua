local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('馬');","MES('ブルルッ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはよう。今日も元気だね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この子も、すっかりこの庭に馴染んだなあ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……あれ？\u3000タムリゼルさん？');","KWA();","EEN('label6');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
