local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_05ea_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('タムリゼル殿。十年前、先にこちらへ来た者\nとして、一つだけ。');","KWA();","NAM('榊');","MES('この世は、悪い所ではありません。きっと、\n良い暮らしになります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……。');","KWA();","EEN('label11');"] ]]
function story_1100080017()
	setupResource(a)
	startScript(b)
end
story_1100080017()
