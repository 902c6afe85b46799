local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕らが来た夜と同じだね。嵐の夜に来て、嵐\nの夜に帰る。');","KWA();","NAM('オルラヴィン');","MES('場所は、やっぱりこの家なのかな。');","KWA();","EEN('label13');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
