local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s008_t6.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('鞍の上から、あの人がまっすぐに私を見下ろ\nしていた。');","KWA();","NAM('タムリゼル');","MES('あの夜も、こうして月の下で、あなたを馬に\nお乗せしましたね。');","KWA();","NAM('タムリゼル');","MES('今宵は、あの時と違うことを申し上げたい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(心臓の音が、馬の蹄より大きく響いてる)');","KWA();","EEN('label12');"] ]]
function story_1100080020()
	setupResource(a)
	startScript(b)
end
story_1100080020()
