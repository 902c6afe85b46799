local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……失礼。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ご、ごめんなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(胸が、どきんと鳴った……)');","KWA();","EEN('label23');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
