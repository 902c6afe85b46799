local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('その先には何と書いてあるのです。城は……\n殿は、ご無事だったのですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お城はその夜に焼け落ちた、と……。殿様の\nことは、何も書かれていません。');","KWA();","EEN('label9');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
