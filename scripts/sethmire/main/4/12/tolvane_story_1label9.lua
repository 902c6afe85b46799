local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('今日から、仕事に戻るらしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうだったんですか……。全然知りませんで\nした。');","KWA();","NAM('セスマイア');","MES('君には心配かけたくねえから黙ってろって、\nあいつに言われてたんだよ。');","KWA();","EEN('label10');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
