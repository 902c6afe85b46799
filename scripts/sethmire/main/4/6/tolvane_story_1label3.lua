local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ca_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('このことは、誰にも言わぬように。セスマイ\nアにもです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。約束します。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、タムリゼルさんは書物の中で、何を\n知ってしまったの？)');","KWA();","EEN('label4');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
