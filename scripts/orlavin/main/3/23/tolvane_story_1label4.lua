local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_02ca_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……おい、サイレンだ。誰か通報しやがった\nな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ど、どうしましょう……。');","KWA();","EEN('label5');"] ]]
function story_1100030023()
	setupResource(a)
	startScript(b)
end
story_1100030023()
