local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ならばなぜ、そのような書物を毎月買い求め\nるのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ファッション誌の編集に憧れてたから……\nなんて、言えない)');","KWA();","NAM('タムリゼル');","MES('やはり怪しい。あなたには、まだ隠している\nことがありそうですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、そういう話になるの……)');","KWA();","EEN('label9');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
