local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s073_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('どうしてって、追いかけてきたんだよ。君一\n人で行かせるのは心配でさ。');","KWA();","NAM('セスマイア');","MES('屋根伝いに走ってきたんだけど、最後にこい\nつの上に着地しちまってな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('家にいてって、約束したじゃないですか！');","KWA();","EEN('label6');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
