local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('君は昔から、そうだった。敵と決めた相手に\nは、まるで容赦がない。');","KWA();","EEN('label8');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
