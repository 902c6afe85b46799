local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('わ、悪かったよ。俺が勝手に食っちまったか\nら……。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんが、気まずそうに頭をかく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いえ、セスマイアさんのせいじゃないです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(せっかく、タムリゼルさんが手伝ってくれ\nたのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの日の冷たい指先まで思い出して、泣き\nそう)');","KWA();","EEN('label9');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
