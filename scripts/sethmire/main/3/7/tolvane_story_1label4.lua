local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('……こっそり出ていこうとしても無駄だよ、\nセスマイア。');","KWA();","NAM('榊');","MES('いちばん手がかかるのは、君だからね。');","KWA();","EEN('label5');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
