local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('指で触れれば、頁が繰られるとは。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、あまり夜更かししないでく\nださいね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今夜は、ただでさえ大変だったんですから。');","KWA();","EEN('label9');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
