local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……便利なものですね。火も使わずに、昼の\nように明るい。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんはあたりを見回すと、ベッド\nのそばに膝をついた。');","KWA();","EEN('label8');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
