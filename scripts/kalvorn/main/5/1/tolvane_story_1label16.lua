local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('殿は、何と。');","KWA();","NAM('タムリゼル');","MES('……言えぬのですか。やはりあなたは、殿を\n捨ててこの世で生きると決めたのですね。');","KWA();","NAM('タムリゼル');","MES('書物に、あなたの名が載り始めたと聞きまし\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(教科書のこと……榊さんから、聞いたんだ)');","KWA();","EEN('NULL');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
