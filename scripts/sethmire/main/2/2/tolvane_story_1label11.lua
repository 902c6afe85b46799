local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_lg_m.png","chara/qk_01_f7_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('白い光がひと筋走った。気づいたときには、\n刀はもう鞘に収まっている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(え……今、抜いたの？\u3000全然見えなかった)');","KWA();","EEN('label12');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
