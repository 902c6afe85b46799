local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('駅からずっと、つかず離れずだ。あれは、た\nだの通りすがりじゃないぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('やっぱり、駅からずっと……。');","KWA();","NAM('セスマイア');","MES('髪の短い、気の強そうな女だ。帽子を深くか\nぶってた。');","KWA();","NAM('セスマイア');","MES('俺が声を張り上げたら、慌てて電柱の陰から\n飛び出してきたろ。');","KWA();","NAM('セスマイア');","MES('知り合いか？\u3000あの男とも、何か話してたみ\nたいだけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……私の職場の、編集長です。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
