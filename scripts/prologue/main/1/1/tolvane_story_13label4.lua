local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04ab_up.png","chara/qk_04_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('愚弄なんてしてません。ほかの皆さんも一緒\nですし、危ないことはありませんから。');","KWA();","NAM('タムリゼル');","MES('危ないかどうかは、私が決めます！\u3000指図は\n無用です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(指図って……私はただ、中に入ってくださ\nいと言っただけなのに)');","KWA();","NAM('$OWNER');","NAR('遠くの空で、雷がまだ低く唸っている。嵐は\n去りきっていないのだ。');","KWA();","EEN('label5');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
