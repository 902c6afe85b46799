local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t1.jpg","chara/qk_04ca_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('先ほどから、三度は振り返っておられます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('数えてたんですか！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見てないようで、ちゃんと見てるんだから)');","KWA();","FOU('0','0','0');","EEN('label18');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
