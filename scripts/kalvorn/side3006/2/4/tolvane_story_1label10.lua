local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿。我らをこの屋敷に置いてくださり、\n感謝しております。');","KWA();","NAM('タムリゼル');","MES('……受け取っていただけますか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もちろんです。……皆さん、本当に、ありが\nとうございます。');","KWA();","EEN('label11');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
