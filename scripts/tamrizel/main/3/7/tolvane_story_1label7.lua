local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('ですから私は、一度見定めた主のおそばは、\n何があっても離れません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一度見定めた主……)');","KWA();","NAM('タムリゼル');","MES('それは、この世でも同じことです。');","KWA();","EEN('label8');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
