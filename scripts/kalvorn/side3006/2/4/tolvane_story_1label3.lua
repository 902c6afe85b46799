local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('今日一日、我らもあなたの家臣です。あの者\nだけに、いい格好はさせません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……だから、朝もあっさり引き下がったん\nだ)');","KWA();","EEN('label4');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
