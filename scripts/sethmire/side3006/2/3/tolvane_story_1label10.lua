local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺は、君を喜ばせたかったんだ。……それだ\nけなのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしたら、元気になってくれるかな)');","KWA();","NAM('セスマイア');","MES('情けねえな、俺。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……そうだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私にも、渡すものがある)');","KWA();","EEN('label11');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
