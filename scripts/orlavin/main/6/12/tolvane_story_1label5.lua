local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしたいのか、自分でもわからない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ただ、あの人と離れたくない。それだけ)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
