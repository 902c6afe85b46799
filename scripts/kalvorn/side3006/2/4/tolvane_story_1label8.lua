local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('雑誌で読んだんだ。お返しには、感謝の気持\nちを形にするのがいいって。');","KWA();","NAM('オルラヴィン');","MES('僕らは、$FIRSTNAME様に毎日お世話になってい\nるからね。');","KWA();","EEN('label9');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
