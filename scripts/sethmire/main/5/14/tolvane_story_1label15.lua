local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAME、下がってろ。絶対に、前に出てく\nるなよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんの声が、いつもと違う)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これが、榊さんの言っていた、戦場のセス\nマイアさん……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お願い。誰も、傷つかないで)');","KWA();","EEN('NULL');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
