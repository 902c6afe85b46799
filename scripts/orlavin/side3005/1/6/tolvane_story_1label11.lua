local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('タムリゼルだって気になるだろ？\u3000あの甘い\n匂い、絶対に菓子だって。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは答えずに、小さく咳払いを\nした。');","KWA();","EEN('label12');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
