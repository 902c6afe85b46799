local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04ea_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('はい。帰るのは、この家からではなく、町外\nれの城跡からといたします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('城跡……石垣だけが残っている、あのお城で\nすか？');","KWA();","NAM('タムリゼル');","MES('雷が落ちたのは天守でした。揺らぎが起こる\nなら、あの地をおいてほかにありません。');","KWA();","NAM('$OWNER');","NAR('誰も異を唱えず、黙ってうなずいた。');","KWA();","EEN('label3');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
