local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('平気平気！\u3000あの箱、最高だな。腹の底から\n声を出したのなんて、久しぶりだぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(店員さん、セスマイアさんの声にびっくり\nしてたな)');","KWA();","EEN('label4');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
